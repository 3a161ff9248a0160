/*
 * Checks three camera handlers by calling them directly and reading the result from the camera
 * node. The fixture supplies that node, attached to a running scene, so frames stepped by the
 * stepper also advance actions running on it. The keyboard and mouse cases feed hand-made input
 * events and compare position, rotation and scale after each, so later expectations build on
 * earlier ones. The telescope case needs more around it: a level world holding a camera point, a
 * world camera on that world, then start, repeated updates and stop, in that order.
 */
#include "../CameraTestSupport.h"

#include "content/WorldContent.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "input/MouseKeyEvent.h"
#include "level/world/BaseLevelWorld.h"
#include "support/FrameStepper.h"
#include "view/camera/KeyboardCameraHandler.h"
#include "view/camera/MouseCameraHandler.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/camera/TelescopeCameraHandler.h"
#include "view/camera/WorldCamera.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cameratest;

namespace camerahandlerstest
{
ControllerKeyEvent held(int key)
{
	return ControllerKeyEvent(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_HELD, 1.0f);
}

struct HandlersTest : ::testing::Test
{
	FrameStepper stepper;
	engine::Scene* scene = nullptr;
	engine::Node* node = nullptr;
	void SetUp() override
	{
		scene = stepper.runScene();
		node = engine::Node::create();
		scene->addChild(node);
	}
	// The entity manager is a singleton, so it is destroyed after each test to keep entities from
	// one test out of the next.
	void TearDown() override { EntityManager::destroyInstance(); }
};

TEST_F(HandlersTest, KeyboardCameraMovesInItsOwnFrameTurnsAndZooms)
{
	KeyboardCameraHandler handler(nullptr, node);
	EXPECT_TRUE(handler.start());
	EXPECT_EQ(handler.getPriority(), 2147483645);

	ControllerKeyEvent d = held(GK_D);
	EXPECT_TRUE(handler.onKeyEvent(&d));
	EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-5f);
	// Turned by 90 degrees, D moves down the screen.
	node->setPosition(0, 0);
	node->setRotation(90.0f);
	// The step of 5 is turned with the node, clockwise for a positive angle: (5 cos 90, -5 sin 90)
	// = (0, -5).
	EXPECT_TRUE(handler.onKeyEvent(&d));
	EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4f);
	EXPECT_NEAR(node->getPositionY(), -5.0f, 1e-4f);
	ControllerKeyEvent left = held(GK_LEFT_ARROW);
	handler.onKeyEvent(&left);
	EXPECT_FLOAT_EQ(node->getRotation(), 88.0f);

	// Zoom stops exactly at its limits.
	ControllerKeyEvent up = held(GK_UP_ARROW);
	node->setScale(4.995f);
	handler.onKeyEvent(&up);
	// Only 0.005 was left to the limit, so this second event must not push the scale past 5.
	handler.onKeyEvent(&up);
	EXPECT_FLOAT_EQ(node->getScale(), 5.0f);
	ControllerKeyEvent down = held(GK_DOWN_ARROW);
	node->setScale(0.015f);
	handler.onKeyEvent(&down);
	EXPECT_FLOAT_EQ(node->getScale(), 0.01f);

	// Presses, releases and other keys are not ours.
	ControllerKeyEvent pressed(CONTROLLER_TYPE_KEYBOARD, GK_D, KEY_STATE_PRESSED, 1.0f);
	EXPECT_FALSE(handler.onKeyEvent(&pressed));
	ControllerKeyEvent other = held(GK_SPACE);
	EXPECT_FALSE(handler.onKeyEvent(&other));
	EXPECT_TRUE(handler.stop());
}

TEST_F(HandlersTest, MouseCameraDragsAndWheelsWithoutConsuming)
{
	MouseCameraHandler handler(nullptr, node);
	EXPECT_TRUE(handler.start());
	node->setPosition(100.0f, 100.0f);

	MouseKeyEvent first(GK_MOUSE_RIGHT, KEY_STATE_HELD, 0.0f, 50.0f, 50.0f);
	EXPECT_FALSE(handler.onKeyEvent(&first));
	EXPECT_TRUE(handler.isDragging());
	EXPECT_EQ(node->getPosition(), engine::Vec2(100.0f, 100.0f)); // the first move only marks
	// The pointer moves by (10, -5) from the mark and the node by the opposite amount, from (100,
	// 100) to (90, 105).
	MouseKeyEvent move(GK_MOUSE_RIGHT, KEY_STATE_HELD, 0.0f, 60.0f, 45.0f);
	EXPECT_FALSE(handler.onKeyEvent(&move));
	EXPECT_NEAR(node->getPositionX(), 90.0f, 1e-4f);
	EXPECT_NEAR(node->getPositionY(), 105.0f, 1e-4f);
	MouseKeyEvent release(GK_MOUSE_RIGHT, KEY_STATE_RELEASED, 0.0f, 60.0f, 45.0f);
	handler.onKeyEvent(&release);
	EXPECT_FALSE(handler.isDragging());

	// For the wheel, the last argument carries the scroll amount: 1 takes the scale from 1 to
	// 0.95, and a large negative amount zooms the other way until the limit of 5.
	MouseKeyEvent wheel(GK_MOUSE_WHEEL, KEY_STATE_HELD, 0.0f, 0.0f, 1.0f);
	EXPECT_FALSE(handler.onKeyEvent(&wheel));
	EXPECT_FLOAT_EQ(node->getScale(), 0.95f);
	MouseKeyEvent far(GK_MOUSE_WHEEL, KEY_STATE_HELD, 0.0f, 0.0f, -500.0f);
	handler.onKeyEvent(&far);
	EXPECT_FLOAT_EQ(node->getScale(), 5.0f);

	// Keyboard events are ignored.
	ControllerKeyEvent key(CONTROLLER_TYPE_KEYBOARD, GK_MOUSE_WHEEL, KEY_STATE_HELD, 1.0f);
	handler.onKeyEvent(&key);
	EXPECT_FLOAT_EQ(node->getScale(), 5.0f);
	EXPECT_TRUE(handler.stop());
}

TEST_F(HandlersTest, TelescopeFliesToItsPointThenPulses)
{
	PhysicsWorld physics(b2Vec2(0.0f, 0.0f), false, 0.0f);
	auto* content = new WorldContent();
	auto* point = new SmoothCameraPoint();
	{
		b2Body* body = makeStaticBody(&physics, b2Vec2(10.0f, 0.0f));
		// The point begins inactive so that the test can see start() switch it on. A position time
		// of 0 puts the node at 200 (10 m at 20 points per metre) in the first update, while a
		// smooth of 2 halves the scale gap each time.
		BodyProperties* record = bodyRecord("SmoothCameraPoint",
		                                    "{\"Active\": false, \"Scale\": 0.5, \"ScaleDistance\": true, "
		                                    "\"ScaleDistanceSmooth\": 2, \"PositionTime\": 0}",
		                                    "TelescopeCameraPoint");
		point->addBody(body, record);
		point->setMainProperties(record);
		point->init();
	}
	content->addObject(point);
	BaseLevelWorld* world = new BaseLevelWorld(content);
	ASSERT_TRUE(world->init());

	WorldCamera camera(world);
	TelescopeCameraHandler handler(nullptr);
	handler.setWorldCamera(&camera);
	handler.setCameraNode(node);
	handler.setPulse(0.5f, 0.1f);
	EXPECT_FALSE(point->isActive());
	// The handler was never handed the point; it has to find it through the world camera.
	ASSERT_TRUE(handler.start());
	EXPECT_EQ(handler.getCameraPoint(), point);
	EXPECT_TRUE(point->isActive());

	// Halfway to 0.5 each step: 0.75, 0.625, ... until within 0.001 of it.
	handler.update(1.0f / 60.0f);
	EXPECT_FLOAT_EQ(node->getScale(), 0.75f);
	EXPECT_FLOAT_EQ(node->getPositionX(), 200.0f);
	int steps = 1;
	// The cap of 100 keeps a flight that never arrives from hanging the test. The count starts at
	// 1 for the update already made above.
	while (!handler.isPulseStarted() && steps < 100)
	{
		handler.update(1.0f / 60.0f);
		++steps;
	}
	EXPECT_TRUE(handler.isPulseStarted());
	EXPECT_EQ(steps, 9); // 0.5 + 0.5^10 is the first result less than 0.001 above the target
	const float reached = node->getScale();
	EXPECT_EQ(node->getNumberOfRunningActions(), 1);
	// The pulse is an action on the node, so it is advanced by stepping frames and not by handler
	// updates.
	stepper.stepSeconds(0.5f);
	EXPECT_NEAR(node->getScale(), reached - 0.1f, 0.01f);

	// Stopping comes before the world is released, because it still has to deactivate the point;
	// it also removes the pulse action.
	EXPECT_TRUE(handler.stop());
	EXPECT_FALSE(point->isActive());
	EXPECT_EQ(node->getNumberOfRunningActions(), 0);
	EXPECT_FALSE(handler.isPulseStarted());
	world->release();

	// Without a telescope point the handler still captures, and reports the start as failed.
	TelescopeCameraHandler lonely(nullptr);
	EXPECT_FALSE(lonely.start());
	// Neither a world camera nor a node was set here, so update() must cope without both.
	lonely.update(1.0f / 60.0f);
	EXPECT_FALSE(lonely.stop());
}
} // namespace camerahandlerstest
