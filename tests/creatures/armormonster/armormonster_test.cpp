/*
 * Plays one armored monster through blows, saves and side probes on a small round planet, and
 * checks its state, life and barrier after them. A test builds an Arena, which writes the resource
 * files, loads the scene, finds the monster and the player and starts a handler for the pair. The
 * test then strikes with takeDamage() and lets time pass with frames(), so a clip must have had
 * enough frames to end before the state that follows it is checked. The handler reacts through
 * callbacks from its start on, but takes its own decisions only in frames that are asked to update
 * it.
 */
#include "../CreatureTestSupport.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/armormonster/ArmorMonsterEvent.h"
#include "creatures/armormonster/ArmorMonsterHandler.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cstdio>
#include <cstdlib>

using namespace creaturetest;
using objecttest::loadState;
using objecttest::savedState;

namespace
{
// The static local writes the skeleton on the first call only; later arenas in the same run get
// the same path back.
std::string armorSkeleton()
{
	// The clip lengths set the waits in the tests. At 60 steps a second a 0.3 s clip takes 18
	// steps, so frames(25) outlasts it, and the 0.5 s "Die" takes 30, so frames(40) reaches
	// "Dead". A longer clip here needs longer waits there.
	static const std::string file = writeCreatureSkeleton(
		"TestArmorMonster", {{"arm6", b2Vec2(-20.0f, 40.0f)}, {"arm3", b2Vec2(20.0f, 40.0f)}},
		{{"Wait", {1.0f, {}}},
		 {"Walk", {0.8f, {}}},
		 {"Attack",
		  {1.5f,
		   {{"damage_arm1_start", 0.1f}, {"hit_ground", 0.2f}, {"damage_arm1_stop", 0.3f},
		    {"damage_arm1_start", 0.5f}, {"damage_arm1_stop", 0.7f}, {"damage_arm1_start", 0.9f},
		    {"hit_ground", 1.0f}, {"damage_arm1_stop", 1.1f}}}},
		 {"DamageBlock", {0.3f, {}}},
		 {"StanIn", {0.3f, {}}},
		 {"Stan", {1.0f, {}}},
		 {"DamageTake", {0.3f, {}}},
		 {"StanOut", {0.3f, {}}},
		 {"Die", {0.5f, {}}},
		 {"Dead", {1.0f, {}}}});
	return file;
}

// Returns nothing because the ASSERT macros can only be used in a void function; a failed one
// leaves this function, not the test that called it.
void writeStrike()
{
	const std::string folder = objecttest::resourceFolder() + "/particles";
	// fopen() makes no folders, so the folder has to exist first. With -p an existing one is no
	// error, which matters because each new scene comes through here again.
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/aura_strike.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

// Both resource files are written while the scene is being described, so they are on disk before
// the level is made from it.
SceneBuilder armorScene(const std::string& properties, bool withArms = true)
{
	writeStrike();
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	// To the left of the player on top: the radius is 10 + 1.2 = 11.2, so the monster stands near
	// (-3.84, 10.52), turned by +0.35.
	const auto place = onPlanet(-0.35f, 1.2f);
	const int body = scene.addBody(2, place.first, "Armor1", place.second);
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "ArmorMonster", 6, "MainBody", "Armor1_6");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& shape = scene.addBox(body, 0.5f, 1.2f);
	shape["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(shape, "Damageable", true);
	Json::Value& image = scene.addImage(body, "", 2.0f, "Animation");
	SceneBuilder::setPart(image, "ArmorMonster", 6, "Animation");
	SceneBuilder::setStringProperty(image, "AnimationFile", armorSkeleton());
	Json::Value& strike = scene.addImage(body, "", 3.0f, "AuraStrike");
	SceneBuilder::setPart(strike, "ArmorMonster", 6, "Particles");
	SceneBuilder::setStringProperty(strike, "AnimationFile", "aura_strike.plist");
	if (withArms)
		for (const char* arm : {"DamageArm1", "DamageArm2"})
		{
			// The arms start at the monster's own place and carry the same "ArmorMonster" and 6 as
			// its body; only the part name tells them apart. Without them the monster stays inert,
			// which withArms = false is there to show.
			const int piece = scene.addBody(1, place.first, std::string("Armor1") + arm, place.second);
			SceneBuilder::setPart(scene.body(piece), "ArmorMonster", 6, arm, std::string("Armor1") + arm + "_6");
			Json::Value& fist = scene.addBox(piece, 0.2f, 0.2f, 0.0f);
			fist["filter-groupIndex"] = 1;
			SceneBuilder::setBoolProperty(fist, "DamageFixture", true);
		}
	addProbePosts(scene);
	return scene;
}

// The order of the members matters: the monster and the player are looked up in the level, so it
// has to be built first, and the handler that points at both comes last so that it is destroyed
// before the level.
struct Arena
{
	explicit Arena(const std::string& properties = "{}", bool withArms = true)
		: level(armorScene(properties, withArms)), monster(level.find<ArmorMonster>("Armor1")),
		  player(level.find<Player>("Player"))
	{
		// The handler stays null if either one is missing, so frames() may be asked to update it
		// only when both were found.
		if (monster && player)
		{
			handler = std::make_unique<ArmorMonsterHandler>(monster, player);
			handler->start();
		}
	}
	// Runs count steps of 1/60 s. The handler decides before the world steps, so its orders
	// already count in the same frame; the skeleton and the actions then follow.
	void frames(int count, bool withHandler = false)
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
			engine::Director::getInstance()->getActionManager()->update(kStep);
		}
	}
	objecttest::Level level;
	ArmorMonster* monster;
	Player* player;
	std::unique_ptr<ArmorMonsterHandler> handler;
};

// Kinds of the player's swings: 0 light shovel, 2 strong shovel, 4 light knife.
constexpr int kLight = 0;
constexpr int kStrong = 2;
constexpr int kKnife = 4;
} // namespace

TEST(ArmorMonster, TheBarrierBlocksLightBlowsAndOnlyAStunnedMonsterLosesLife)
{
	Arena arena("{\"Life\":2,\"BarrierLife\":1}");
	ASSERT_NE(arena.monster, nullptr);
	EXPECT_EQ(arena.monster->getType(), 241);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Wait);
	int blocked = 0, broken = 0, stunned = 0, killed = 0;
	arena.monster->barrierBrokenCallback = [&] { ++broken; };
	arena.monster->killedCallback = [&] { ++killed; };
	arena.handler->stop(); // the test counts the monster's callbacks itself
	// Set only after stop(), because stop() empties this callback and stunStartedCallback. The
	// broken and killed counters above are not touched by it and may be set earlier.
	arena.monster->hitBlockedCallback = [&] { ++blocked; };
	arena.monster->stunStartedCallback = [&] { ++stunned; };

	// A light blow is blocked, however hard; the barrier is worn to nothing.
	arena.monster->takeDamage(blow(kLight, 1, 1.5f).get());
	arena.monster->takeDamage(blow(kLight, 1, 1.5f).get()); // the same swing again
	EXPECT_EQ(blocked, 1);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::DamageBlock);
	// 1 - 1.5 would be -0.5, but the barrier's life is held at zero and the excess does not pass
	// on to the monster's life.
	EXPECT_FLOAT_EQ(arena.monster->getBarrierLife(), 0.0f);
	EXPECT_FLOAT_EQ(arena.monster->getLife(), 2.0f);
	arena.frames(25);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Wait);

	// A strong blow breaks the worn barrier at once and stuns; the barrier is whole again.
	arena.monster->takeDamage(blow(kStrong, 2, 0.5f).get());
	EXPECT_EQ(broken, 1);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::StanIn);
	EXPECT_FLOAT_EQ(arena.monster->getBarrierLife(), 1.0f);
	arena.frames(25);
	EXPECT_EQ(stunned, 1);
	ASSERT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Stan);

	// Stunned: blows cost life; the last one kills.
	arena.monster->takeDamage(blow(kLight, 3, 1.0f).get());
	EXPECT_FLOAT_EQ(arena.monster->getLife(), 1.0f);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::TakeDamage);
	// When "DamageTake" ends the monster is back in Stan, not in Wait, so the next blow costs life
	// as well: 2 - 1 - 1 = 0.
	arena.frames(25);
	ASSERT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Stan);
	arena.monster->takeDamage(blow(kKnife, 4, 1.0f).get());
	EXPECT_EQ(killed, 1);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Death);
	arena.frames(40);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Dead);
	EXPECT_EQ(arena.monster->getSkeleton()->getOpacity(), 0);
}

// The knife takes the barrier from 2 to 1.5 and then to exactly 0, and that second blow stuns at
// once. The light shovel in the test above empties the barrier too, but is only blocked.
TEST(ArmorMonster, AWeakKnifeWearsTheBarrierAndANonBlowDoesNothing)
{
	Arena arena("{\"BarrierLife\":2}");
	arena.monster->takeDamage(blow(kKnife, 1, 0.5f).get());
	EXPECT_FLOAT_EQ(arena.monster->getBarrierLife(), 1.5f);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::DamageBlock);
	// Its 5.0 is far more than the 1.5 left in the barrier, so staying in Wait means the hit was
	// ignored, not absorbed.
	Hit other(7, 5.0f);
	arena.frames(25);
	arena.monster->takeDamage(&other);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Wait);
	arena.monster->takeDamage(blow(kKnife, 2, 1.5f).get());
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::StanIn);
}

TEST(ArmorMonsterHandler, TheStunLastsStanTimeThenItFollowsAndBlockedBlowsKnockThePlayerBack)
{
	Arena arena("{\"StanTime\":1.0}");
	EXPECT_EQ(arena.handler->getState(), ArmorMonsterHandler::Idle);
	arena.monster->takeDamage(blow(kStrong, 1, 1.0f).get());
	arena.frames(20, true);
	ASSERT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Stan);
	EXPECT_EQ(arena.handler->getState(), ArmorMonsterHandler::Recover);
	// StanIn ends at about step 18. After 20 + 55 = 75 steps the stun has lasted some 57 steps,
	// just short of the 60 in its one second; the 8 steps that follow carry it to about 65, past
	// the end.
	arena.frames(55, true);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::Stan);
	arena.frames(8, true);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::StanOut);
	// Back to the fight: following, or at once attacking the player standing within reach.
	EXPECT_TRUE(arena.handler->getState() == ArmorMonsterHandler::Follow ||
	            arena.handler->getState() == ArmorMonsterHandler::Attack);

	// A blocked blow throws the player back.
	arena.frames(30, true);
	// The player may already be moving, so the test measures the change of velocity as a vector,
	// in whatever direction it goes. The two frames after the blow do not update the handler, so
	// the push cannot come from one of its decisions.
	const b2Vec2 before = arena.player->getMainBody()->GetLinearVelocity();
	arena.monster->takeDamage(blow(kLight, 2, 0.1f).get());
	arena.frames(2);
	EXPECT_GT((arena.player->getMainBody()->GetLinearVelocity() - before).Length(), 1.0f);

	// A stopped handler leaves no callback behind.
	arena.handler->stop();
	EXPECT_FALSE(static_cast<bool>(arena.monster->hitBlockedCallback));
	EXPECT_FALSE(static_cast<bool>(arena.monster->stunStartedCallback));
}

TEST(ArmorMonster, LoadsRestoreLiveStatesAsWaitAndDeadAsDead)
{
	struct Case
	{
		int saved;
		int expected;
	};
	// The saved side uses plain numbers on purpose: they are what a save holds, so renumbering the
	// state ids shows up here as a failure.
	const Case cases[] = {{1, ArmorMonsterStateId::Wait},   {2, ArmorMonsterStateId::Wait},
	                      {3, ArmorMonsterStateId::Wait},   {6, ArmorMonsterStateId::Wait},
	                      {8, ArmorMonsterStateId::Wait},   {9, ArmorMonsterStateId::Dead},
	                      {10, ArmorMonsterStateId::Dead},  {0, ArmorMonsterStateId::None}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.saved);
		Arena arena;
		Json::Value state(Json::objectValue);
		state["State"] = c.saved;
		state["Life"] = 0.5f;
		state["Opacity"] = 255;
		loadState(arena.monster, state);
		EXPECT_EQ(arena.monster->getStateId(), c.expected);
		EXPECT_FLOAT_EQ(arena.monster->getLife(), 0.5f);
		// Of these cases only None takes the body out of the world; a Dead monster keeps its body
		// enabled.
		EXPECT_EQ(arena.monster->getMainBody()->IsEnabled(), c.expected != ArmorMonsterStateId::None);
	}
	Arena arena;
	arena.monster->sendEvent(ArmorMonsterEvent::MoveRight);
	const Json::Value saved = savedState(arena.monster);
	EXPECT_EQ(saved["State"].asInt(), ArmorMonsterStateId::Walk);
	// This monster starts as None with an Inactive handler, so the Wait after loading can only
	// come from the save, whose Walk is restored as Wait.
	Arena restored("{\"State\":\"NONE\"}");
	EXPECT_EQ(restored.monster->getStateId(), ArmorMonsterStateId::None);
	EXPECT_EQ(restored.handler->getState(), ArmorMonsterHandler::Inactive);
	loadState(restored.monster, saved);
	EXPECT_EQ(restored.monster->getStateId(), ArmorMonsterStateId::Wait);
}

// The strong blow would stun a whole monster, and the handler is updated as well; neither may wake
// this one from None or enable its body.
TEST(ArmorMonster, WithoutItsArmsItStaysInert)
{
	Arena arena("{}", false);
	ASSERT_NE(arena.monster, nullptr);
	EXPECT_TRUE(arena.monster->isInert());
	arena.monster->takeDamage(blow(kStrong, 1, 1.0f).get());
	arena.frames(3, true);
	EXPECT_EQ(arena.monster->getStateId(), ArmorMonsterStateId::None);
	EXPECT_FALSE(arena.monster->getMainBody()->IsEnabled());
}

// A wall the side probes find just ahead blocks its way, though the body does not touch it yet;
// a one-sided platform there does not (it walks through those).
TEST(ArmorMonster, AWallItsSideProbesFindBlocksItsWayButAOneSidedPlatformDoesNot)
{
	Arena arena;
	// The 0 is how many of a side's three probe thirds may block for a one-sided platform; a plain
	// wall must still block in all three. No frames are run, as the helper writes the probe
	// results into the movement controller itself.
	expectSideProbesBlock(arena, 0);
}
