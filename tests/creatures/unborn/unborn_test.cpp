/*
 * Exercises the unborn from its hidden start through rising, chasing, taking blows, dying and
 * being called again. Arena builds the planet scene, finds the unborn and the player and starts a
 * handler; a test then sets the handler's side and puts it into Spawn. From there frames carries
 * everything forward, as the handler picks the place, waits for the birth animation and begins the
 * chase. Blows are given directly to the unborn, and its callbacks are counted to see which
 * outcome was reported.
 */
#include "../CreatureTestSupport.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornEvent.h"
#include "creatures/unborn/UnbornHandler.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <memory>

using namespace creaturetest;

namespace
{
std::string unbornSkeleton()
{
	// Written once and shared by all scenes. Tests rely on two of these lengths: Birth takes 0.5
	// s, or 30 frames, so 40 frames reach the chase, and TakeDamage takes 0.3 s, so 30 frames
	// outlast a flinch. Event times have to lie within their animation, as move_end at 0.45 does
	// in the 0.6 s jump.
	static const std::string file = writeCreatureSkeleton(
		"TestUnborn", {{"fist", b2Vec2(-10.0f, 4.0f)}, {"fist2", b2Vec2(-8.0f, 6.0f)}},
		{{"Birth", {0.5f, {{"impact", 0.2f}}}},
		 {"Wait", {1.0f, {}}},
		 {"Walk", {0.8f, {}}},
		 {"Run", {0.5f, {}}},
		 {"AttackSimple", {0.4f, {{"damage_start", 0.1f}, {"damage_end", 0.25f}}}},
		 {"AttackJump",
		  {0.6f, {{"move_start", 0.1f}, {"damage_start", 0.15f}, {"damage_end", 0.4f}, {"move_end", 0.45f}}}},
		 {"TakeDamage", {0.3f, {}}}});
	return file;
}

/// The planet with the player on top and an unborn (hidden until called) on the far side.
SceneBuilder unbornScene(const std::string& properties)
{
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	// Holds a position and the matching rotation on the planet. The body and the four fists all
	// start from it.
	const auto place = onPlanet(0.0f, 0.5f);
	const int body = scene.addBody(2, place.first, "Unborn1", place.second);
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "Unborn", 5, "MainBody", "Unborn1_5");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& fixture = scene.addBox(body, 0.25f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	Json::Value& image = scene.addImage(body, "", 2.0f, "Unborn");
	SceneBuilder::setPart(image, "Unborn", 5, "Unborn");
	SceneBuilder::setStringProperty(image, "AnimationFile", unbornSkeleton());
	for (const char* fist : {"Fist1Left", "Fist2Left", "Fist1Right", "Fist2Right"})
	{
		const int hand = scene.addBody(1, place.first, fist, place.second);
		// The four fists share the part name Fist, so the full name has to tell them apart:
		// Fist1Left becomes Unborn1Fist1Left_5.
		SceneBuilder::setPart(scene.body(hand), "Unborn", 5, "Fist", std::string("Unborn1") + fist + "_5");
		Json::Value& knuckle = scene.addBox(hand, 0.1f, 0.1f, 0.0f);
		knuckle["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(knuckle, "DamageFixture", true);
	}
	return scene;
}

struct Arena
{
	explicit Arena(const std::string& properties = "{\"Life\":3}")
		: level(unbornScene(properties)), unborn(level.find<Unborn>("Unborn1")), player(level.find<Player>("Player"))
	{
		if (unborn && player)
		{
			// Created and started only when both characters exist, so tests assert on the unborn
			// before they touch the handler.
			handler = std::make_unique<UnbornHandler>(unborn, player);
			handler->start();
		}
	}
	void frames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			// The handler decides before the world moves. The actions are advanced last, after the
			// skeleton has been resumed, so that actions started in this frame already run.
			handler->update(kStep);
			level.steps(1);
			if (unborn->getSkeleton())
			{
				unborn->getSkeleton()->update(kStep);
				// The level's nodes are on no running scene here: new actions start paused.
				unborn->getSkeleton()->resume();
			}
			engine::Director::getInstance()->getActionManager()->update(kStep);
		}
	}
	/// Degrees round the planet from the player to the unborn, positive to the player's right.
	float degreesFromPlayer() const
	{
		const b2Vec2 p = player->getMainBody()->GetPosition();
		const b2Vec2 u = unborn->getMainBody()->GetPosition();
		// With x passed first, atan2 measures from straight up and grows to the right: a body at
		// equal x and y gives 45 degrees. Both angles are taken about the origin, so the planet's
		// centre must lie there. With the player near the top, the result stays clear of the jump
		// at the underside.
		return (std::atan2(u.x, u.y) - std::atan2(p.x, p.y)) * 57.29578f;
	}
	Level level;
	Unborn* unborn;
	Player* player;
	// Declared last so that it is destroyed before the level that holds both characters.
	std::unique_ptr<UnbornHandler> handler;
};
} // namespace

TEST(UnbornLife, AMissingLifeKeepsThreeAndTheThirdBlowKills)
{
	// An explicit life of 3 and no entry at all must behave the same.
	for (const char* properties : {"{\"Life\":3}", "{}"})
	{
		SCOPED_TRACE(properties);
		Arena arena(properties);
		ASSERT_NE(arena.unborn, nullptr);
		EXPECT_FLOAT_EQ(arena.unborn->getMaxLife(), 3.0f);
		arena.unborn->takeDamage(blow(0, 1).get()); // hidden: nothing reaches it
		EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::None);

		// The side has to be set before the frame that handles Spawn, because the place is chosen
		// then.
		arena.handler->side = 2;
		arena.handler->setState(UnbornHandler::Spawn);
		arena.frames(40);
		ASSERT_EQ(arena.handler->getState(), UnbornHandler::Chase);
		int deaths = 0;
		int hits = 0;
		arena.unborn->deathCallback = [&deaths] { ++deaths; };
		arena.unborn->weakHitCallback = [&hits] { ++hits; };
		arena.unborn->takeDamage(blow(0, 2).get());
		// The second argument of blow identifies the swing. A repeated number is ignored, so life
		// falls from 3 to 2 and not to 1.
		arena.unborn->takeDamage(blow(0, 2).get()); // the same swing again
		EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::TakeDamage);
		EXPECT_FLOAT_EQ(arena.unborn->getLife(), 2.0f);
		// A new swing this time, so it is the flinch that protects it and not the repeated number.
		arena.unborn->takeDamage(blow(0, 3).get()); // flinching: ignored
		EXPECT_FLOAT_EQ(arena.unborn->getLife(), 2.0f);
		arena.frames(30);
		arena.unborn->takeDamage(blow(0, 4).get());
		arena.frames(30);
		EXPECT_EQ(hits, 2);
		// Two blows have taken life from 3 to 1, and this one takes it to 0 and reports the death
		// at once, without waiting for a frame.
		arena.unborn->takeDamage(blow(0, 5).get());
		EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Death);
		EXPECT_EQ(deaths, 1);
		EXPECT_FLOAT_EQ(arena.unborn->getLife(), 0.0f);
		EXPECT_EQ(arena.level.started(SoundId::UNBORN_TAKE_DAMAGE), 1);
	}
}

TEST(UnbornSpawn, RisesTenToFortyDegreesFromThePlayerOnTheChosenSide)
{
	for (int side : {1, 2})
	{
		for (unsigned seed : {1u, 2u, 3u})
		{
			SCOPED_TRACE(side * 10 + static_cast<int>(seed));
			// Seeding before the arena is built makes the random place repeatable. The trace
			// number combines both loops: side 2 with seed 3 shows as 23.
			engine::RandomHelper::seed(seed);
			Arena arena;
			ASSERT_NE(arena.unborn, nullptr);
			arena.handler->side = side;
			arena.handler->setState(UnbornHandler::Spawn);
			arena.frames(1);
			EXPECT_EQ(arena.handler->getState(), UnbornHandler::Appearing);
			EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Appearing);
			EXPECT_TRUE(arena.unborn->getSkeleton()->isVisible());
			const float degrees = arena.degreesFromPlayer();
			// Side 1 is to the player's left round the planet.
			const float away = side == 1 ? -degrees : degrees;
			EXPECT_GE(away, 9.0f);
			EXPECT_LE(away, 41.0f);
			// It turns toward the player.
			EXPECT_EQ(arena.unborn->getMovement()->facing, side == 1 ? 2 : 1);
		}
	}
}

TEST(UnbornChase, ChasesAndStrikesATurnedBackThenDiesHardUnderAStrongBlow)
{
	Arena arena;
	ASSERT_NE(arena.unborn, nullptr);
	arena.handler->side = 2;
	arena.handler->setState(UnbornHandler::Spawn);
	arena.frames(40);
	ASSERT_EQ(arena.handler->getState(), UnbornHandler::Chase);
	// The distance is compared without its sign, since the chase may begin on either side.
	const float start = std::fabs(arena.degreesFromPlayer());
	arena.frames(30);
	EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Moving);
	EXPECT_LT(std::fabs(arena.degreesFromPlayer()), start);

	int hardDeaths = 0;
	arena.unborn->hardDeathCallback = [&hardDeaths] { ++hardDeaths; };
	arena.unborn->takeDamage(blow(2, 1).get());
	// The flinch has to be over before the next blow, or that blow would be ignored and the third
	// would not be the deadly one.
	arena.frames(30);
	arena.unborn->takeDamage(blow(2, 2).get());
	arena.frames(30);
	arena.unborn->takeDamage(blow(6, 3).get());
	EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Death); // the hard death shares the number
	EXPECT_EQ(hardDeaths, 1);
	arena.frames(30);
	EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Dead);
	EXPECT_EQ(arena.handler->getState(), UnbornHandler::Idle);

	// A dead unborn can be called again, with its lives back.
	arena.handler->setState(UnbornHandler::Spawn);
	// One frame is enough for Spawn to take effect, and life is back at 3 although it was used up
	// before.
	arena.frames(1);
	EXPECT_EQ(arena.unborn->getStateId(), UnbornStateId::Appearing);
	EXPECT_FLOAT_EQ(arena.unborn->getLife(), 3.0f);
}

TEST(UnbornSave, TheHandlerComesBackMidChase)
{
	Json::Value saved;
	engine::RandomHelper::seed(7);
	{
		Arena arena;
		ASSERT_NE(arena.unborn, nullptr);
		arena.handler->side = 1;
		arena.handler->setState(UnbornHandler::Spawn);
		arena.frames(40);
		saved = objecttest::savedState(arena.handler.get());
		EXPECT_TRUE(objecttest::savedState(arena.unborn).isObject());
	}
	// Chasing, or already at a turned back when it rose close by.
	const int state = saved["State"].asInt();
	EXPECT_TRUE(state == UnbornHandler::Chase || state == UnbornHandler::Attack) << state;
	Arena arena;
	// Only the handler's record is loaded, into an arena whose handler has already started. The
	// state must be in place at once, before a frame has run.
	objecttest::loadState(arena.handler.get(), saved);
	EXPECT_EQ(arena.handler->getState(), state);
	EXPECT_EQ(arena.handler->getStateKey(), "Handler" + arena.unborn->getStateKey());
}
