/*
 * Checks what setting up a level does with the camera, the view points and the sound places, using
 * a player built directly from a Box2D body. Everything the setup has to find is added to the
 * level first, then the logic is made and set up, and the tests read the resulting nodes and
 * handlers. Positions go in as physics units and come out as node units, 20 to one. The entity
 * registry is a singleton, so it is emptied around each test.
 */
#include "../LevelLogicTestSupport.h"

#include "engine/nodes/Node.h"
#include "media/soundplaces/AreaSoundPlace.h"
#include "player/Player.h"
#include "support/FrameStepper.h"
#include "view/camera/PlayerCameraHandler.h"
#include "view/camera/WorldCamera.h"
#include "world/entities/EntityManager.h"
#include "level/handlers/PlayerViewPointsHandler.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace leveltest;

namespace levellogiccameratest
{
struct LevelCamera : ::testing::Test
{
	FrameStepper frames;
	TestLevel level;

	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }

	/// A player whose main body stands at the position and angle.
	static Player* addPlayer(TestLevel& level, const b2Vec2& position, float angle)
	{
		b2BodyDef def;
		def.type = b2_dynamicBody;
		def.position = position;
		def.angle = angle;
		b2Body* body = level.content->getPhysicsWorld()->CreateBody(&def);
		auto* properties =
			new BodyProperties("Player", "Player", "MainBody", "", 0, 0, false, false, "MAIN_LAYER", "", "", "");
		auto* player = new Player();
		player->addBody(body, properties);
		player->setMainProperties(properties);
		return level.add(player);
	}
};

TEST_F(LevelCamera, CameraStartsAboveThePlayersHeadWithNoBlend)
{
	// The start view lies 15 units from the body along its own up direction. At angle 0 that is
	// (10, 20 + 15) = (10, 35). A quarter turn counterclockwise points up to the left, giving (10
	// - 15, 20) = (-5, 20), and the node shows -90 because its degrees run clockwise while Box2D's
	// radians run counterclockwise.
	const struct
	{
		float angle;
		float x;
		float y;
		float rotation;
	} cases[] = {{0.0f, 10.0f, 35.0f, 0.0f}, {static_cast<float>(M_PI_2), -5.0f, 20.0f, -90.0f}};
	for (const auto& c : cases)
	{
		// Hides the fixture's level, so each case starts with a world holding just its own player.
		TestLevel level;
		EntityManager::destroyInstance();
		Player* player = addPlayer(level, b2Vec2(10.0f, 20.0f), c.angle);
		TestLevelLogic* logic = level.makeLogic();
		logic->setupLevel();
		EXPECT_EQ(logic->getPlayer(), player);
		EXPECT_TRUE(static_cast<bool>(player->hooks[0])) << "the end of a death sequence reaches the level";

		engine::Node* node = logic->getCameraNode();
		ASSERT_NE(node, nullptr);
		EXPECT_NEAR(node->getPositionX(), c.x * 20.0f, 1e-3f);
		EXPECT_NEAR(node->getPositionY(), c.y * 20.0f, 1e-3f);
		EXPECT_NEAR(node->getRotation(), c.rotation, 1e-3f);
		// Blended at any alpha, the start view is the same.
		for (float alpha : {0.0f, 0.5f, 1.0f})
		{
			level.world->updateCamera(alpha);
			// The world turns against the camera node, hence the opposite sign: a node at -90
			// gives a camera rotation of 90.
			EXPECT_NEAR(level.world->getCameraRotation(), -c.rotation, 1e-3f);
			EXPECT_NEAR(level.world->getCameraZoom(), 1.0f, 1e-6f);
			EXPECT_NEAR(level.world->getCameraPosition().x, c.x * 20.0f, 1e-3f);
		}
		EXPECT_EQ(logic->getCameraHandler(), logic->getPlayerCameraHandler());
		ASSERT_NE(logic->getWorldCamera(), nullptr);
		EXPECT_EQ(logic->getWorldCamera()->getNode(), node);
		EXPECT_TRUE(EntityManager::getInstance()->contains(logic->getWorldCamera()));
		logic->release();
	}
}

TEST_F(LevelCamera, ALevelWithoutViewPointsOrSoundPlacesStillRunsTheirHandlers)
{
	addPlayer(level, b2Vec2(0.0f, 0.0f), 0.0f);
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	ASSERT_NE(logic->getViewPointsHandler(), nullptr);
	ASSERT_NE(logic->getSoundPlacesHandler(), nullptr);
	const auto& running = logic->getRunningHandlers();
	EXPECT_NE(std::find(running.begin(), running.end(), logic->getViewPointsHandler()), running.end());
	// With nothing to work on, the handlers must still get through a step.
	logic->updateLogicHandlers(1.0f / 60.0f);
	logic->release();
}

TEST_F(LevelCamera, AreaSoundPlacesListenThroughThePlayer)
{
	Player* player = addPlayer(level, b2Vec2(0.0f, 0.0f), 0.0f);
	b2BodyDef def;
	// A default body definition makes a static body, which is enough for a place that does not
	// move.
	b2Body* body = level.content->getPhysicsWorld()->CreateBody(&def);
	auto* area = new AreaSoundPlace();
	auto* properties = new BodyProperties("AreaSoundPlace", "AreaSoundPlace", "MainBody", "", 7, 0, false, false,
										  "MAIN_LAYER", "", "", "");
	area->addBody(body, properties);
	area->setMainProperties(properties);
	level.add(area);
	TestLevelLogic* logic = level.makeLogic();
	logic->setupLevel();
	// The setup makes this link, so both the player and the area have to be in the level before it
	// runs.
	EXPECT_EQ(area->getListenerObject(), player);
	logic->release();
}
} // namespace levellogiccameratest
