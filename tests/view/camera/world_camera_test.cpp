#include "../CameraTestSupport.h"

#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "support/FrameStepper.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PlayerCameraHandler.h"
#include "view/camera/PlayerCameraPoint.h"
#include "view/camera/WorldCamera.h"
#include "view/viewpoints/RadialPlayerViewPoint.h"
#include "world/entities/EntityManager.h"
#include "world/entities/LogicEntity.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/BodyUserData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace cameratest;

namespace worldcameratest
{
constexpr float kPi = 3.14159265f;

/// Degrees brought into [0, 360).
float wrap(float degrees)
{
	float d = std::fmod(degrees, 360.0f);
	return d < 0.0f ? d + 360.0f : d;
}

/// Runs a handler in the fixed step, as the level logic does, after moving the bodies.
struct StepDriver final : LogicEntity
{
	LogicHandler* handler = nullptr;
	std::function<void()> beforeHandler;
	void fixedUpdate(float step) override
	{
		if (beforeHandler)
			beforeHandler();
		if (handler)
			handler->update(step);
	}
};

struct WorldCameraTest : ::testing::Test
{
	FrameStepper stepper;
	BaseLevelWorld* world = nullptr;

	void SetUp() override
	{
		stepper.runScene();
		world = new BaseLevelWorld();
		ASSERT_TRUE(world->init());
	}
	void TearDown() override
	{
		world->release();
		EntityManager::destroyInstance();
	}
};

TEST_F(WorldCameraTest, CaptureStoresTheNodesViewWithTheTurnNegated)
{
	engine::Node* node = engine::Node::create();
	WorldCamera camera(world);
	// Without a node nothing is stored.
	camera.captureView();
	camera.interpolationUpdate(1.0f);
	EXPECT_FLOAT_EQ(world->getCameraZoom(), 1.0f);

	BaseCameraHandler handler(&camera, node);
	EXPECT_TRUE(handler.start());
	EXPECT_EQ(camera.getNode(), node);
	node->setPosition(100.0f, 50.0f);
	node->setRotation(30.0f);
	node->setScale(2.0f);
	handler.update(1.0f / 60.0f);
	node->setPosition(300.0f, 50.0f);
	node->setRotation(10.0f);
	handler.update(1.0f / 60.0f);

	camera.interpolationUpdate(1.0f);
	EXPECT_FLOAT_EQ(world->getCameraRotation(), -10.0f);
	EXPECT_FLOAT_EQ(world->getCameraPosition().x, 300.0f);
	camera.interpolationUpdate(0.5f);
	EXPECT_FLOAT_EQ(world->getCameraRotation(), -20.0f);
	EXPECT_FLOAT_EQ(world->getCameraPosition().x, 200.0f);
	EXPECT_FLOAT_EQ(world->getCameraZoom(), 2.0f);
	engine::Node* contentParent = world->getLayer("ContentParent");
	ASSERT_NE(contentParent, nullptr);
	EXPECT_FLOAT_EQ(contentParent->getRotation(), -20.0f);
	EXPECT_TRUE(handler.stop());
}

TEST_F(WorldCameraTest, PlayerCameraFollowsTheBodyRoundARadialPlanet)
{
	PhysicsWorld physics(b2Vec2(0.0f, 0.0f), true, 10.0f);
	EntityManager* entities = EntityManager::getInstance();
	FixedTimeInterpolationTest driver(entities, &physics, 60);
	ASSERT_TRUE(driver.init());

	// The player walks round a planet of radius 50 m about the origin; its camera point rides
	// with it and keeps the focus 15 m above its head.
	Player player;
	b2Body* playerBody = makeStaticBody(&physics, b2Vec2(0.0f, 50.0f));
	player.addBody(playerBody, bodyRecord("Player", "{}"));
	player.init();
	auto point = makeObject<PlayerCameraPoint>(&physics, "PlayerCameraPoint", b2Vec2(0.0f, 50.0f),
	                                           "{\"Displacement\": {\"Y\": 15}}");

	engine::Node* cameraNode = engine::Node::create();
	world->getMainLayer()->addChild(cameraNode);
	StepDriver steps;
	entities->add(&steps);
	WorldCamera camera(world);
	entities->add(&camera);
	PlayerCameraHandler handler(&camera, cameraNode, &player);
	handler.addCameraPoint(point.get());
	ASSERT_TRUE(handler.start());
	steps.handler = &handler;

	float angle = 0.0f; // of the player round the planet, from straight up, counter-clockwise
	steps.beforeHandler = [&] {
		angle += 0.01f;
		const b2Vec2 up(-std::sin(angle), std::cos(angle));
		for (b2Body* body : {playerBody, point->getMainBody()})
			body->SetTransform(50.0f * up, angle);
	};
	for (int frame = 0; frame < 300; ++frame)
	{
		driver.update(1.0f / 60.0f, 0);
		// The node sits on the focus 65 m out, turned against the body's angle.
		const float focusX = -65.0f * std::sin(angle) * 20.0f;
		const float focusY = 65.0f * std::cos(angle) * 20.0f;
		ASSERT_NEAR(cameraNode->getPositionX(), focusX, 0.05f) << frame;
		ASSERT_NEAR(cameraNode->getPositionY(), focusY, 0.05f) << frame;
		ASSERT_NEAR(wrap(cameraNode->getRotation()), wrap(-angle * 180.0f / kPi), 1e-3f) << frame;
	}
	// A quarter turn and more: the content turns with the angle to the planet's centre, blended
	// between the last two steps.
	EXPECT_GT(angle, kPi / 2.0f);
	const float alpha = driver.getAlpha();
	const float expected = (angle - 0.01f * (1.0f - alpha)) * 180.0f / kPi;
	EXPECT_NEAR(wrap(world->getLayer("ContentParent")->getRotation()), wrap(expected), 1e-2f);
	// The main layer brings the blended focus to the window centre.
	const engine::Size& window = engine::Director::getInstance()->getWinSize();
	EXPECT_NEAR(world->getMainLayerPosition().x, window.width * 0.5f - world->getCameraPosition().x, 1e-3f);
	EXPECT_TRUE(entities->contains(point.get()));
}

TEST_F(WorldCameraTest, SmoothFollowLagsThenSettles)
{
	PhysicsWorld physics(b2Vec2(0.0f, 0.0f), true, 10.0f);
	Player player;
	b2Body* playerBody = makeStaticBody(&physics, b2Vec2(0.0f, 50.0f));
	player.addBody(playerBody, bodyRecord("Player", "{}"));
	player.init();
	auto point = makeObject<PlayerCameraPoint>(&physics, "PlayerCameraPoint", b2Vec2(0.0f, 50.0f),
	                                           "{\"Displacement\": {\"Y\": 15}, \"DisplacementSmooth\": 10, "
	                                           "\"RotationSmooth\": 10}");
	engine::Node* cameraNode = engine::Node::create();
	world->getMainLayer()->addChild(cameraNode);
	cameraNode->setPosition(0.0f, 1300.0f);
	WorldCamera camera(world);
	PlayerCameraHandler handler(&camera, cameraNode, &player);
	handler.addCameraPoint(point.get());
	handler.start();

	// A jump to the planet's right side: the first step turns a tenth of the way.
	const float angle = -kPi / 2.0f;
	for (b2Body* body : {playerBody, point->getMainBody()})
		body->SetTransform(b2Vec2(50.0f, 0.0f), angle);
	handler.update(1.0f / 60.0f);
	EXPECT_NEAR(cameraNode->getRotation(), 9.0f, 1e-3f);
	EXPECT_NEAR(std::atan2(cameraNode->getPositionY(), cameraNode->getPositionX()) * 180.0f / kPi, 81.0f, 1e-2f);
	for (int i = 0; i < 400; ++i)
		handler.update(1.0f / 60.0f);
	EXPECT_NEAR(cameraNode->getRotation(), 90.0f, 1e-2f);
	EXPECT_NEAR(cameraNode->getPositionX(), 1300.0f, 0.1f);
	EXPECT_NEAR(cameraNode->getPositionY(), 0.0f, 0.1f);
}

TEST_F(WorldCameraTest, ViewPointWorldPositionGoesThroughTheMainLayer)
{
	PhysicsWorld physics(b2Vec2(0.0f, 0.0f), false, 0.0f);
	auto point = makeObject<RadialPlayerViewPoint>(&physics, "RadialPlayerViewPoint", b2Vec2(2.0f, 3.0f), "{}");
	// Without a world the main-layer point is all there is.
	EXPECT_EQ(point->getWorldPosition(), engine::Vec2(40.0f, 60.0f));
	point->setWorld(world);
	world->seedCamera(engine::Vec2(100.0f, 50.0f), 0.0f, 1.0f);
	world->updateCamera(1.0f);
	const engine::Vec2 expected = world->getMainLayerPosition() + engine::Vec2(40.0f, 60.0f);
	EXPECT_NEAR(point->getWorldPosition().x, expected.x, 1e-3f);
	EXPECT_NEAR(point->getWorldPosition().y, expected.y, 1e-3f);
}
} // namespace worldcameratest
