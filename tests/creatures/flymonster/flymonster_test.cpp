/*
 * Tests the flier and its behaviour unit in a small level built in code, with a skeleton and
 * particle files written by the tests themselves. Arena loads the scene, starts the handler and
 * advances handler, physics, skeleton and timed actions together, since states change on animation
 * ends and events as well as on movement. Tests either let the handler fight the player or leave
 * it out and command the monster directly. Frame counts are chosen against the animation lengths
 * and event times set in flierSkeleton().
 */
#include "../CreatureTestSupport.h"

#include "creatures/flymonster/FlyMonster.h"
#include "creatures/flymonster/FlyMonsterEvent.h"
#include "creatures/flymonster/FlyMonsterHandler.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "media/sound/SoundIds.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cstdio>
#include <cstdlib>

using namespace creaturetest;
using objecttest::loadState;
using objecttest::savedState;

namespace
{
std::string flierSkeleton()
{
	// The static variable writes the skeleton once per run, and every arena shares that file. The
	// attack is airborne from 0.4 to 0.7 s, between the two tentacle windows; tests count frames
	// against these times.
	static const std::string file = writeCreatureSkeleton(
		"TestFlyMonster", {{"damage_bone1", b2Vec2(-30.0f, 10.0f)}, {"damage_bone2", b2Vec2(30.0f, 10.0f)}},
		{{"Sit", {1.0f, {}}},
		 {"Wait", {1.0f, {}}},
		 {"Walk", {0.6f, {}}},
		 {"Attack",
		  {1.2f,
		   {{"damage_tentacle1_start", 0.1f}, {"damage_tentacle1_stop", 0.3f}, {"air_start", 0.4f},
		    {"air_stop", 0.7f}, {"damage_tentacle2_start", 0.8f}, {"damage_tentacle2_stop", 1.0f}}}},
		 {"TakeDamage", {0.3f, {}}},
		 {"Die", {0.5f, {}}},
		 {"Dead", {1.0f, {}}}});
	return file;
}

// Kept as a void function because ASSERT macros return without a value. A failure ends only this
// function, so the caller goes on to build its scene.
void writeDust()
{
	const std::string folder = objecttest::resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/flier_dust.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// The planet and the player; the flier on the surface the given angle round from him.
SceneBuilder flierScene(float around, const std::string& properties)
{
	// The scene's particle pictures name this file, so it is written before any level is loaded
	// from the scene.
	writeDust();
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	const auto place = onPlanet(around, 0.8f);
	const int body = scene.addBody(2, place.first, "Flier1", place.second);
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "FlyMonster", 8, "MainBody", "Flier1_8");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& shape = scene.addBox(body, 0.4f, 0.8f);
	shape["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(shape, "Damageable", true);
	Json::Value& image = scene.addImage(body, "", 2.0f, "FlyMonster");
	SceneBuilder::setPart(image, "FlyMonster", 8, "FlyMonster");
	SceneBuilder::setStringProperty(image, "AnimationFile", flierSkeleton());
	// All four particle parts use the same file and differ only in the name of their picture.
	for (const char* name : {"DamageParticles1", "DamageParticles2", "DustLeft", "DustRight"})
	{
		Json::Value& particles = scene.addImage(body, "", 3.0f, name);
		SceneBuilder::setPart(particles, "FlyMonster", 8, "Particles");
		SceneBuilder::setStringProperty(particles, "AnimationFile", "flier_dust.plist");
	}
	// The damage pieces are bodies of their own, starting at the flier's own place. Their boxes
	// are marked as dealing damage, while the main body's box is marked as taking it.
	for (const char* part : {"DamageBody1", "DamageBody2"})
	{
		const int piece = scene.addBody(1, place.first, std::string("Flier1") + part, place.second);
		SceneBuilder::setPart(scene.body(piece), "FlyMonster", 8, part, std::string("Flier1") + part + "_8");
		Json::Value& tip = scene.addBox(piece, 0.2f, 0.2f, 0.0f);
		tip["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(tip, "DamageFixture", true);
	}
	addProbePosts(scene);
	return scene;
}

struct Arena
{
	explicit Arena(float around = -0.7f, const std::string& properties = "{}")
		: level(flierScene(around, properties)), monster(level.find<FlyMonster>("Flier1")),
		  player(level.find<Player>("Player"))
	{
		// The handler needs both objects, so it stays null if either is missing.
		if (monster && player)
		{
			handler = std::make_unique<FlyMonsterHandler>(monster, player);
			handler->start();
		}
	}
	// The handler goes first, so its commands take effect in the same frame's physics step.
	// Without it the monster does only what the test orders.
	void frames(int count, bool withHandler = true)
	{
		for (int i = 0; i < count; ++i)
		{
			if (withHandler)
				handler->update(kStep);
			level.steps(1);
			if (SkeletonAnimationBody* skeleton = monster->getSkeleton())
			{
				skeleton->update(kStep);
				skeleton->resume();
			}
			// Timed actions get the same step as the physics and the skeleton, which keeps all
			// three on one clock.
			engine::Director::getInstance()->getActionManager()->update(kStep);
		}
	}
	/// Degrees round the planet from the player to the monster.
	float gap() const
	{
		// Angles run from the top of the planet, so a negative gap puts the monster on the -x
		// side: a start at -0.7 gives about -40. The difference is not wrapped, so it holds only
		// while the two are not parted by the planet's lowest point.
		const b2Vec2 p = player->getMainBody()->GetPosition();
		const b2Vec2 m = monster->getMainBody()->GetPosition();
		return (std::atan2(m.x, m.y) - std::atan2(p.x, p.y)) * 57.29578f;
	}
	// Members are initialised in the order they are declared. The level must stay first, as the
	// two pointers below are looked up in it.
	objecttest::Level level;
	FlyMonster* monster;
	Player* player;
	std::unique_ptr<FlyMonsterHandler> handler;
};
} // namespace

TEST(FlyMonster, BlowsHurtItButNotWhileItIsUpInTheAir)
{
	Arena arena(-0.7f, "{\"Life\":3}");
	ASSERT_NE(arena.monster, nullptr);
	EXPECT_EQ(arena.monster->getType(), 240);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Sit);
	// Stopped, and left out of the frames below, so that it cannot change the state between the
	// blows.
	arena.handler->stop();

	// A light shovel blow: life lost, no recoil.
	arena.monster->takeDamage(blow(0, 1, 1.0f).get());
	EXPECT_FLOAT_EQ(arena.monster->getLife(), 2.0f);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Sit);
	EXPECT_EQ(arena.level.started(SoundId::FLY_MONSTER_TAKE_DAMAGE), 1);

	arena.monster->setAttackState();
	// 30 frames are 0.5 s, inside the airborne 0.4 to 0.7 s. Another 20 reach about 0.83 s, after
	// the landing but before the attack ends at 1.2 s, so the second blow interrupts it.
	arena.frames(30, false); // into the airborne part
	arena.monster->takeDamage(blow(2, 2, 1.0f).get());
	EXPECT_FLOAT_EQ(arena.monster->getLife(), 2.0f);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Attack);
	arena.frames(20, false); // landed again
	arena.monster->takeDamage(blow(2, 3, 1.0f).get());
	EXPECT_FLOAT_EQ(arena.monster->getLife(), 1.0f);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::TakeDamage);
	// The recoil animation takes 0.3 s, or 18 frames, so 25 see it through. The dying one takes
	// 30, and 40 are given below.
	arena.frames(25, false);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Wait);
	arena.monster->takeDamage(blow(4, 4, 1.0f).get());
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Death);
	arena.frames(40, false);
	EXPECT_EQ(arena.monster->getStateId(), FlyMonsterStateId::Dead);
	EXPECT_EQ(arena.monster->getSkeleton()->getOpacity(), 0);
}

TEST(FlyMonsterHandler, WakesChasesAttacksTheRealPlayerAndRests)
{
	Arena arena(-0.9f);
	EXPECT_EQ(arena.handler->getState(), FlyMonsterHandler::Asleep);
	const float start = arena.gap();
	bool attacked = false;
	bool rested = false;
	// Runs one frame at a time because an attack could begin and end between two coarser looks.
	// The loop stops at the first rest, or after 600 frames.
	for (int i = 0; i < 600 && !rested; ++i)
	{
		arena.frames(1);
		attacked = attacked || arena.monster->getStateId() == FlyMonsterStateId::Attack;
		rested = arena.handler->getState() == FlyMonsterHandler::Rest;
	}
	EXPECT_EQ(arena.level.started(SoundId::FLY_MONSTER_WAKE), 1);
	EXPECT_TRUE(attacked);
	EXPECT_TRUE(rested);
	// It came closer to the player to fight.
	EXPECT_LT(std::fabs(arena.gap()), std::fabs(start));
}

TEST(FlyMonster, LoadsRestoreItsStatesAndARecoilAsWait)
{
	struct Case
	{
		int saved;
		int expected;
	};
	// Saved states are written as plain numbers, so a change in the stored numbering shows up
	// here. Number 4, the recoil, is the one that comes back as a different state.
	const Case cases[] = {{1, FlyMonsterStateId::Walk}, {2, FlyMonsterStateId::Wait}, {3, FlyMonsterStateId::Sit},
	                      {4, FlyMonsterStateId::Wait}, {5, FlyMonsterStateId::Death}, {6, FlyMonsterStateId::Dead},
	                      {7, FlyMonsterStateId::Attack}, {0, FlyMonsterStateId::None}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.saved);
		Arena arena;
		Json::Value state(Json::objectValue);
		state["State"] = c.saved;
		// Life stays at 0.5 in every case, even for the dying and dead states: the state comes
		// from its own entry and is not worked out from the life.
		state["Life"] = 0.5f;
		state["Enabled"] = true;
		state["Opacity"] = 255;
		loadState(arena.monster, state);
		EXPECT_EQ(arena.monster->getStateId(), c.expected);
		// The record always says enabled, yet a monster loaded without a state must end up
		// disabled.
		EXPECT_EQ(arena.monster->isEnabled(), c.expected != FlyMonsterStateId::None);
	}
	Arena arena;
	arena.monster->sendEvent(FlyMonsterEvent::MoveLeft);
	const Json::Value saved = savedState(arena.monster);
	EXPECT_EQ(saved["State"].asInt(), FlyMonsterStateId::Walk);
	// Starts out of play, so the walk found after loading can come only from the record.
	Arena restored(-0.7f, "{\"State\":\"NONE\"}");
	EXPECT_EQ(restored.handler->getState(), FlyMonsterHandler::Inactive);
	loadState(restored.monster, saved);
	EXPECT_EQ(restored.monster->getStateId(), FlyMonsterStateId::Walk);
}

// Whatever its side probes find just ahead blocks its way, a one-sided platform too, though the
// body does not touch it yet.
TEST(FlyMonster, WhatItsSideProbesFindBlocksItsWayAOneSidedPlatformToo)
{
	Arena arena;
	expectSideProbesBlock(arena, 3);
}
