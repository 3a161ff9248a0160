/*
 * Drives a small larva through a loaded level and checks how it takes blows, dies, turns, crawls,
 * bites and comes back from a save. The scene is built as JSON: a main body, its side pieces and a
 * skeleton with short clips whose event times decide when things must happen. An arena owns the
 * level and borrows the larva from it. Tests switch the larva on, send it events or damage, then
 * run frames up to the clip time they want. Sixty frames make a second, so changing a clip length
 * or event time means recounting the frames.
 */
#include "../CreatureTestSupport.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "creatures/larvasmall/LarvaSmallEvent.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

using namespace creaturetest;
using objecttest::loadState;
using objecttest::member;
using objecttest::savedState;

namespace
{
// Eight pieces of the left side, then the same eight of the right. A name here goes into the part
// property, the body name and the part identifier alike.
const char* const kParts[] = {"HeadLeft",  "TopMaxillaLeft",  "BottomMaxillaLeft",  "Body1Left",  "Body2Left",
                              "Body3Left", "Tail1Left",       "Tail2Left",          "HeadRight",  "TopMaxillaRight",
                              "BottomMaxillaRight", "Body1Right", "Body2Right", "Body3Right", "Tail1Right",
                              "Tail2Right"};

// The head bones lie at x = -24 and the last bone at 14, so unscaled the skeleton points left.
// Hence facing 1 is expected to give a positive x scale and facing 2 a negative one.
std::string larvaSkeleton()
{
	// Static, so the skeleton is written on the first call and later scenes of the run share it.
	static const std::string file = writeCreatureSkeleton(
		"TestLarvaSmall",
		{{"bone6", b2Vec2(-20.0f, 4.0f)},
		 {"head2", b2Vec2(-24.0f, 6.0f)},
		 {"head1", b2Vec2(-24.0f, 2.0f)},
		 {"bone5", b2Vec2(-10.0f, 4.0f)},
		 {"bone4", b2Vec2(-4.0f, 4.0f)},
		 {"bone3", b2Vec2(2.0f, 4.0f)},
		 {"bone2", b2Vec2(8.0f, 4.0f)},
		 {"bone", b2Vec2(14.0f, 4.0f)}},
		{{"Birth", {0.5f, {{"birth_scream", 0.1f}}}},
		 {"Lie", {1.0f, {}}},
		 {"Crawl", {0.6f, {{"move_start", 0.1f}, {"move_stop", 0.4f}}}},
		 {"Turning", {0.4f, {{"turn", 0.3f}}}},
		 {"AttackBite", {0.5f, {{"attack_start", 0.1f}, {"attack_end", 0.3f}}}},
		 {"Damage", {0.3f, {}}},
		 {"Death", {0.4f, {}}},
		 {"Dead", {0.5f, {}}}});
	return file;
}

// Without the skeleton only the image is left out; the bodies stay, so the larva is still found
// but is inert.
SceneBuilder larvaScene(bool withSkeleton = true)
{
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	const auto place = onPlanet(0.6f, 0.4f);
	const int body = scene.addBody(2, place.first, "Larva1", place.second);
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "LarvaSmall", 7, "MainBody", "Larva1_7");
	Json::Value& fixture = scene.addBox(body, 0.4f, 0.2f);
	// The main body and the pieces share group 1. In Box2D, fixtures of the same positive group
	// collide whatever their category and mask bits say.
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(body, "", 2.0f, "LarvaSmall");
		SceneBuilder::setPart(image, "LarvaSmall", 7, "LarvaSmall");
		SceneBuilder::setStringProperty(image, "AnimationFile", larvaSkeleton());
	}
	for (const char* part : kParts)
	{
		// The pieces start at the main body's own place; the scene does not spread them out.
		const int piece = scene.addBody(1, place.first, std::string("Larva1") + part, place.second);
		SceneBuilder::setPart(scene.body(piece), "LarvaSmall", 7, part, std::string("Larva1") + part + "_7");
		Json::Value& shape = scene.addBox(piece, 0.08f, 0.08f, 0.0f);
		shape["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(shape, "DamageFixture", true);
	}
	return scene;
}

struct Arena
{
	explicit Arena(bool withSkeleton = true) : level(larvaScene(withSkeleton)), larva(level.find<LarvaSmall>("Larva1")) {}
	// One frame is a level step and then a skeleton update by hand, so clip events come after that
	// frame's step. The null check lets an arena without a skeleton run frames too.
	void frames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			level.steps(1);
			if (SkeletonAnimationBody* skeleton = larva->getSkeleton())
			{
				skeleton->update(kStep);
				skeleton->resume();
			}
		}
	}
	/// Switched on, placed and lying, as the level's spawn and hatching leave it.
	void spawnLying(int facing)
	{
		larva->setEnabled(true);
		// Written straight into the movement, past the check that setFacing makes, and before the
		// lie state, because lying down is when the skeleton and side pieces turn to the facing.
		larva->getMovement()->facing = facing;
		larva->setAppearingState();
		larva->setLieState();
		frames(2);
	}
	// Must stay declared before larva: members are initialised in declaration order and larva is
	// looked up in level. The pointer is borrowed and ends with the level.
	objecttest::Level level;
	LarvaSmall* larva;
};
} // namespace

TEST(LarvaSmall, BlowsCountOncePerCooldownAndTheRaysBurnAtOnce)
{
	Arena arena;
	ASSERT_NE(arena.larva, nullptr);
	EXPECT_EQ(arena.larva->getType(), 154);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::NoController);
	arena.frames(60); // the cooldown clock runs from the start
	arena.spawnLying(2);
	EXPECT_FLOAT_EQ(arena.larva->getLife(), 1.0f);

	// A half blow: flinch, half a life left; meanwhile blows do nothing.
	arena.larva->takeDamage(blow(0, 1, 0.5f).get());
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::TakeDamage);
	EXPECT_FLOAT_EQ(arena.larva->getLife(), 0.5f);
	// Baseline for the sound checks: a blow during the flinch must not raise it, one after the
	// flinch but within the cooldown raises it by one.
	const int shovel = arena.level.started(SoundId::SMALL_LARVA_SHOVEL_DAMAGE);
	arena.larva->takeDamage(blow(0, 2, 1.0f).get());
	EXPECT_EQ(arena.level.started(SoundId::SMALL_LARVA_SHOVEL_DAMAGE), shovel);
	arena.frames(24); // "Damage" ends: lying again, 0.4 s after the blow
	ASSERT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Lie);

	// Within 0.8 s of the accepted blow a blow only makes its sound.
	arena.larva->takeDamage(blow(0, 3, 1.0f).get());
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Lie);
	EXPECT_FLOAT_EQ(arena.larva->getLife(), 0.5f);
	EXPECT_EQ(arena.level.started(SoundId::SMALL_LARVA_SHOVEL_DAMAGE), shovel + 1);

	// Blows of no damage or of other kinds are nothing.
	Hit none(DamageType::PlayerAttackDamageInfo, 0.0f);
	Hit other(DamageType::DogDamageInfo, 5.0f);
	arena.larva->takeDamage(&none);
	arena.larva->takeDamage(&other);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Lie);

	// The crossing rays kill inside the cooldown, burning first.
	Hit rays(DamageType::CrossingRaysDamageInfo, 1.0f);
	// No frame has run since the last blow, so only 0.4 s of the 0.8 s have passed and the rays
	// have to get through a running cooldown.
	arena.larva->takeDamage(&rays);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::DeathRunning);
	EXPECT_EQ(arena.level.started(SoundId::SMALL_LARVA_LIGHT_DAMAGE), 1);
	EXPECT_EQ(arena.level.started(SoundId::SMALL_LARVA_DEATH_SCREAM), 1);
	// 30 frames are 0.5 s, enough for the 0.4 s "Death" clip to end.
	arena.frames(30);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::DeathFinished);
	EXPECT_FALSE(arena.larva->isEnabled());
	EXPECT_FALSE(arena.larva->getMainBody()->IsEnabled());
	EXPECT_FALSE(arena.larva->getSideBody(true, 0)->IsEnabled());
	EXPECT_FALSE(arena.larva->getSideBody(false, 0)->IsEnabled());
}

TEST(LarvaSmall, AFullBlowAfterTheCooldownKills)
{
	Arena arena;
	arena.frames(60);
	arena.spawnLying(1);
	// 1.0 - 1.0 = 0, so there is no flinch. The burning sound goes with the rays and must stay
	// silent for a blow.
	arena.larva->takeDamage(blow(0, 1, 1.0f).get());
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::DeathRunning);
	EXPECT_FLOAT_EQ(arena.larva->getLife(), 0.0f);
	EXPECT_EQ(arena.level.started(SoundId::SMALL_LARVA_LIGHT_DAMAGE), 0);
}

TEST(LarvaSmall, TurnsAtItsTurnEventThenCrawlsAndOnlyItsFacingSideIsActive)
{
	Arena arena;
	arena.spawnLying(2);
	// Facing 2 is right: the right pieces, asked for with false, are on and the left ones off.
	EXPECT_TRUE(arena.larva->getSideBody(false, 3)->IsEnabled());
	EXPECT_FALSE(arena.larva->getSideBody(true, 3)->IsEnabled());
	EXPECT_LT(arena.larva->getSkeleton()->getScaleX(), 0.0f);

	// An order against the facing only starts the turn; crawling takes a second order once the
	// larva lies turned.
	arena.larva->sendEvent(LarvaSmallEvent::MoveLeft);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Turn);
	EXPECT_EQ(animationOf(arena.larva->getSkeleton()), "Turning");
	// 22 frames are about 0.37 s, past the "turn" event at 0.3 s but short of the clip's end at
	// 0.4 s, so the event itself must flip the facing and return the larva to lying.
	arena.frames(22);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Lie);
	EXPECT_EQ(arena.larva->getMovement()->facing, 1);
	EXPECT_GT(arena.larva->getSkeleton()->getScaleX(), 0.0f);
	EXPECT_TRUE(arena.larva->getSideBody(true, 3)->IsEnabled());
	EXPECT_FALSE(arena.larva->getSideBody(false, 3)->IsEnabled());

	arena.larva->sendEvent(LarvaSmallEvent::MoveLeft);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Moving);
	arena.larva->sendEvent(LarvaSmallEvent::Bite);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Bite);
	// The bite has only begun and "attack_start" comes at 0.1 s, so there is no damage to hand out
	// yet.
	EXPECT_EQ(arena.larva->getDamageInfo(nullptr), nullptr);
	arena.frames(10); // inside the bite window
	// Ten frames are about 0.17 s, between "attack_start" at 0.1 s and "attack_end" at 0.3 s. The
	// caller owns the returned object, so a unique_ptr takes it.
	std::unique_ptr<DamageInfo> bite(arena.larva->getDamageInfo(nullptr));
	ASSERT_NE(bite, nullptr);
	EXPECT_EQ(bite->getType(), DamageType::LarvaSmallDamageInfo);
	// 35 frames in all, about 0.58 s, outlast the 0.5 s clip.
	arena.frames(25);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::Lie);
}

// The side the level gives it is the side its skeleton and bodies turn to at its next lie; a
// side other than left or right is refused and the one it had is kept.
TEST(LarvaSmall, TakesOnlyLeftOrRightAsItsFacingAndLiesTurnedThatWay)
{
	Arena arena;
	arena.spawnLying(1);
	for (int wrong : {0, 3})
	{
		arena.larva->setFacing(wrong);
		EXPECT_EQ(arena.larva->getFacing(), 1) << wrong;
	}
	arena.larva->setFacing(2);
	EXPECT_EQ(arena.larva->getMovement()->facing, 2);
	arena.larva->setLieState();
	arena.frames(2);
	EXPECT_LT(arena.larva->getSkeleton()->getScaleX(), 0.0f);
	EXPECT_TRUE(arena.larva->getSideBody(false, 0)->IsEnabled());
	EXPECT_FALSE(arena.larva->getSideBody(true, 0)->IsEnabled());
}

TEST(LarvaSmall, CheckpointLoadsFollowTheTable)
{
	struct Case
	{
		int saved;
		bool enabled;
		int expected;
	};
	// Saved state number, saved enabled flag and the state expected after loading. Several saved
	// states come back as Lie, and the flag is restored apart from the state: 9 becomes Lie yet
	// stays switched off.
	const Case cases[] = {{5, true, LarvaSmallStateId::Lie},          {3, true, LarvaSmallStateId::Lie},
	                      {10, true, LarvaSmallStateId::Lie},         {6, true, LarvaSmallStateId::Lie},
	                      {8, true, LarvaSmallStateId::DeathRunning}, {4, true, LarvaSmallStateId::Birth},
	                      {2, true, LarvaSmallStateId::Appearing},    {0, true, LarvaSmallStateId::NoController},
	                      {9, false, LarvaSmallStateId::Lie},         {7, false, LarvaSmallStateId::DeathFinished}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.saved);
		Arena arena;
		// Starts enabled and facing 1, so a Direction of 2 or a switched-off flag afterwards can
		// only come from the load.
		arena.spawnLying(1);
		Json::Value state(Json::objectValue);
		state["isEnabled"] = c.enabled;
		state["State"] = c.saved;
		state["_life"] = 0.5f;
		state["Direction"] = 2;
		loadState(arena.larva, state);
		EXPECT_EQ(arena.larva->getStateId(), c.expected);
		EXPECT_EQ(arena.larva->isEnabled(), c.enabled);
		EXPECT_EQ(arena.larva->getMovement()->facing, 2);
		// The saved 0.5 is not expected to hold for a larva that loads as Appearing.
		if (c.expected != LarvaSmallStateId::Appearing)
		{
			EXPECT_FLOAT_EQ(arena.larva->getLife(), 0.5f);
		}
		arena.frames(2);
	}

	// The round trip of a larva caught mid-crawl.
	Arena arena;
	arena.spawnLying(2);
	// It already faces right, so it crawls at once without a turn and the save catches it Moving.
	arena.larva->sendEvent(LarvaSmallEvent::MoveRight);
	const Json::Value saved = savedState(arena.larva);
	EXPECT_EQ(saved["State"].asInt(), LarvaSmallStateId::Moving);
	EXPECT_TRUE(saved["isEnabled"].asBool());
	EXPECT_EQ(saved["Direction"].asInt(), 2);
	// This larva was never spawned, so the load alone has to switch it on.
	Arena restored;
	loadState(restored.larva, saved);
	EXPECT_EQ(restored.larva->getStateId(), LarvaSmallStateId::Lie);
	EXPECT_TRUE(restored.larva->isEnabled());
}

TEST(LarvaSmall, WithoutItsSkeletonItStaysOffAndIgnoresEverything)
{
	Arena arena(false);
	ASSERT_NE(arena.larva, nullptr);
	EXPECT_TRUE(arena.larva->isInert());
	arena.larva->setEnabled(true);
	arena.larva->setAppearingState();
	arena.larva->takeDamage(blow(0, 1).get());
	// With a skeleton a saved 5 loads as Lie, as the table above shows; an inert larva must stay
	// at NoController.
	loadState(arena.larva, member("State", 5));
	arena.frames(3);
	EXPECT_EQ(arena.larva->getStateId(), LarvaSmallStateId::NoController);
	EXPECT_FALSE(arena.larva->getMainBody()->IsEnabled());
}
