/*
 * Drives the princess and her handler through a small level built in code, checking how she
 * appears, takes blows, follows, teleports, transforms and restores from a checkpoint. The scene
 * builder writes the skeleton and particle files, then Arena loads the level, looks up both
 * characters and ties them to a handler. Some tests set her states and send her events directly;
 * others call the handler's update and read the state it lands in. Time moves only in steps of
 * kStep, so durations are checked as counts of frames or updates.
 */
#include "../CreatureTestSupport.h"

#include "creatures/princess/Princess.h"
#include "creatures/princess/PrincessEvent.h"
#include "creatures/princess/PrincessHandler.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"

#include <box2d/b2_body.h>

#include <cstdio>
#include <cstdlib>

using namespace creaturetest;
using objecttest::loadState;
using objecttest::savedState;

namespace
{
std::string princessSkeleton()
{
	// Being static, the file is written on the first call and its path reused by later scenes. The
	// durations decide how long tests must wait: TakeDamage lasts 0.3 s, which is 18 frames of
	// 1/60 s, so the 25 frames run after a blow outlast it.
	static const std::string file = writeCreatureSkeleton("TestPrincess", {},
	                                                      {{"Wait", {1.0f, {}}},
	                                                       {"Cry", {1.0f, {}}},
	                                                       {"Walk1", {0.8f, {}}},
	                                                       {"Walk2", {0.8f, {}}},
	                                                       {"Walk3", {0.8f, {}}},
	                                                       {"TakeDamage", {0.3f, {}}},
	                                                       {"Transformation2", {0.6f, {{"crack", 0.3f}}}}});
	return file;
}

// The ASSERT macros return from this function alone, which is why it must be void. After a failure
// the test is marked as failed, yet princessScene still goes on building.
void writeAura()
{
	const std::string folder = objecttest::resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/princess_aura.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	// The position variance must not be zero, because the appearing test watches it shrink to
	// nothing.
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>sourcePositionVariancex</key><real>40</real><key>sourcePositionVariancey</key><real>20</real>"
	           "<key>duration</key><real>-1</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// A flat floor, the game's player at the origin and the princess 3 m to his left.
SceneBuilder princessScene(bool complete = true)
{
	// The particle file has to exist before a level is loaded from this scene, since the particle
	// images below refer to it by name.
	writeAura();
	SceneBuilder scene;
	const int floor = scene.addBody(0, b2Vec2(0.0f, -0.5f), "floor");
	Json::Value& ground = scene.addBox(floor, 200.0f, 0.5f, 0.0f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	SceneBuilder::setPart(scene.body(floor), "Planet", 0, "MainBody", "floor_0");

	const int player = scene.addBody(2, b2Vec2(0.0f, 0.85f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(main, "Damageable", true);
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
	Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
	SceneBuilder::setPart(image, "Player", 0, "Player");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);

	const int body = scene.addBody(2, b2Vec2(-3.0f, 0.8f), "Princess1");
	scene.body(body)["fixedRotation"] = true;
	// The pair of Princess and 4 is repeated on her skeleton and particle images, so a change here
	// has to be made there as well.
	SceneBuilder::setPart(scene.body(body), "Princess", 4, "MainBody", "Princess1_4");
	Json::Value& shape = scene.addBox(body, 0.3f, 0.75f);
	shape["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(shape, "DamageFixture", true);
	Json::Value& skeleton = scene.addImage(body, "", 2.0f, "Animation");
	SceneBuilder::setPart(skeleton, "Princess", 4, "Animation");
	SceneBuilder::setStringProperty(skeleton, "AnimationFile", princessSkeleton());
	// All five emitters share one particle file and differ only in name. With complete set to
	// false just Aura is left out, so the last test shows that a single absent part is enough to
	// keep her inert.
	for (const char* name : {"AppearingAura", "Appearing", "ToPrincessAura", "Aura", "Disappearing"})
	{
		if (!complete && std::string(name) == "Aura")
			continue;
		Json::Value& particles = scene.addImage(body, "", 3.0f, name);
		SceneBuilder::setPart(particles, "Princess", 4, "Particles");
		SceneBuilder::setStringProperty(particles, "AnimationFile", "princess_aura.plist");
	}
	return scene;
}

// Holds one loaded level with its two characters and the handler between them. The handler is
// created only if both characters were found, so placeAndDecide, and frames with the handler
// switched on, need a scene that contains both.
struct Arena
{
	explicit Arena(bool complete = true)
		: level(princessScene(complete)), princess(level.find<Princess>("Princess1")),
		  player(level.find<Player>("Player"))
	{
		if (princess && player)
			handler = std::make_unique<PrincessHandler>(princess, player);
	}
	// Runs whole frames in a fixed order: handler, world step, skeleton, then actions. The handler
	// is left out by default, so that a test can drive her states itself without the handler
	// deciding for her.
	void frames(int count, bool withHandler = false)
	{
		for (int i = 0; i < count; ++i)
		{
			if (withHandler)
				handler->update(kStep);
			level.steps(1);
			if (SkeletonAnimationBody* skeleton = princess->getSkeleton())
			{
				skeleton->update(kStep);
				// Has to come before the action manager's update: her nodes belong to no running
				// scene, where newly started actions are paused, and a paused fade would not
				// advance.
				skeleton->resume();
			}
			engine::Director::getInstance()->getActionManager()->update(kStep);
		}
	}
	/// Her main body moved to the offset from the player (in metres), then two handler updates.
	void placeAndDecide(const b2Vec2& fromPlayer)
	{
		const b2Vec2 at = player->getMainBody()->GetPosition() + fromPlayer;
		princess->setTransform(at, 0.0f);
		handler->update(kStep);
		// She is put back so that both decisions see the same offset. Two updates are needed where
		// a change takes two steps: from Following, the first one 5 m below the player gives
		// Vanishing and the second gives Hidden.
		princess->setTransform(at, 0.0f);
		handler->update(kStep);
	}
	// Declaration order matters. The level is built first because the two lookups read it, and the
	// handler, declared last, is destroyed first, while the characters it points to still exist.
	objecttest::Level level;
	Princess* princess;
	Player* player;
	std::unique_ptr<PrincessHandler> handler;
};
} // namespace

TEST(Princess, AppearsOutOfHerAuraThenCries)
{
	Arena arena;
	ASSERT_NE(arena.princess, nullptr);
	EXPECT_EQ(arena.princess->getType(), 260);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::None);
	// Until she is told to appear she is out of play altogether: body disabled, skeleton hidden
	// and not registered with the entity manager.
	EXPECT_FALSE(arena.princess->getMainBody()->IsEnabled());
	EXPECT_FALSE(arena.princess->getSkeleton()->isVisible());
	EXPECT_FALSE(EntityManager::getInstance()->contains(arena.princess));
	arena.princess->takeDamage(blow(0, 1).get());
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::None);

	arena.princess->setAppearingState();
	EXPECT_TRUE(arena.princess->getMainBody()->IsEnabled());
	EXPECT_TRUE(arena.princess->getSkeleton()->isVisible());
	EXPECT_TRUE(EntityManager::getInstance()->contains(arena.princess));
	// Visible but fully transparent: the fade-in comes only after the aura has closed.
	EXPECT_EQ(arena.princess->getSkeleton()->getOpacity(), 0);
	const float variance = arena.princess->appearingAuraVariance.x;
	EXPECT_GT(variance, 0.0f);
	// The aura's horizontal spread shrinks to zero in half a second. After 15 frames, or 0.25 s,
	// half of it is left, and the check allows a tenth of the starting spread either way.
	arena.princess->sendEvent(PrincessEvent::Appear);
	arena.frames(15); // a quarter second: half way
	EXPECT_NEAR(arena.princess->getAppearingAura()->getPosVar().x, variance * 0.5f, variance * 0.1f);
	arena.princess->sendEvent(PrincessEvent::Appear); // once is enough
	// Makes 31 frames in all, just past the half second. Had the second event restarted the
	// shrinking, the spread would still be above zero here.
	arena.frames(16);
	EXPECT_FLOAT_EQ(arena.princess->getAppearingAura()->getPosVar().x, 0.0f);
	EXPECT_EQ(arena.level.started(SoundId::LIGHT_EXIT), 1);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Appearing);
	// 75 frames are 1.25 s, slightly more than the fade needs, and crying follows without a
	// further event.
	arena.frames(75); // the 1.2 s fade-in
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Cry);
	EXPECT_EQ(arena.princess->getSkeleton()->getOpacity(), 255);
}

TEST(Princess, OnlyPlayerBlowsHurtAndTouchHurtsWhileCryingOrWalking)
{
	Arena arena;
	arena.princess->setCryState();
	int hurt = 0;
	arena.princess->damagedCallback = [&] { ++hurt; };
	// The caller owns the returned damage info, hence the unique_ptr. A null result means that
	// touching her does no harm in her current state.
	std::unique_ptr<DamageInfo> touch(arena.princess->getDamageInfo(nullptr));
	ASSERT_NE(touch, nullptr);
	EXPECT_EQ(touch->getType(), DamageType::PrincessTouchDamageInfo);

	// Each of these hits fails one condition: the first has the player's type but no strength, the
	// second has strength but comes from a dog. Neither may disturb her crying.
	Hit none(DamageType::PlayerAttackDamageInfo, 0.0f);
	Hit other(DamageType::DogDamageInfo, 1.0f);
	arena.princess->takeDamage(&none);
	arena.princess->takeDamage(&other);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Cry);
	arena.princess->takeDamage(blow(0, 1).get());
	// This blow carries a new number, so it is not dropped as a repeat of the first. It is ignored
	// because she is already in TakeDamage.
	arena.princess->takeDamage(blow(0, 2).get());
	EXPECT_EQ(hurt, 1);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::TakeDamage);
	EXPECT_EQ(arena.princess->getDamageInfo(nullptr), nullptr);
	EXPECT_EQ(arena.level.started(SoundId::PRINCESS_SIGH), 1);
	arena.frames(25);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Cry);
	arena.princess->takeDamage(blow(0, 3).get());
	EXPECT_EQ(hurt, 2);

	// She has to be out of the second flinch before the event is sent, and 25 frames outlast its
	// 18.
	arena.frames(25);
	arena.princess->sendEvent(PrincessEvent::FaceRight);
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Walk);
	std::unique_ptr<DamageInfo> walking(arena.princess->getDamageInfo(nullptr));
	EXPECT_NE(walking, nullptr);
}

TEST(PrincessHandler, WalkFollowsTheDistanceAndFarOrAboveSheTeleports)
{
	Arena arena;
	arena.princess->setCryState();
	arena.handler->setState(PrincessHandler::Following);
	struct Case
	{
		float x;
		const char* walk;
	};
	// The walk depends on distance alone: 3 and 4 m give Walk3, 6 and 9 m give Walk2, and 12 m
	// gives Walk1. Ending on 3 m after 12 m shows that the choice also switches back when she is
	// near again.
	for (const Case& c : {Case{-4.0f, "Walk3"}, Case{-6.0f, "Walk2"}, Case{-9.0f, "Walk2"}, Case{-12.0f, "Walk1"},
	                      Case{-3.0f, "Walk3"}})
	{
		SCOPED_TRACE(c.x);
		arena.placeAndDecide(b2Vec2(c.x, 0.0f));
		EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::Walk);
		EXPECT_EQ(animationOf(arena.princess->getSkeleton()), c.walk);
		EXPECT_EQ(arena.handler->getState(), PrincessHandler::Following);
	}
	// Far behind: she vanishes only once she has followed for 2 s.
	const b2Vec2 far = arena.player->getMainBody()->GetPosition() + b2Vec2(-30.0f, 0.0f);
	int updates = 0;
	// She is put back before each update so the distance never shrinks. Two seconds are 120
	// updates, and the five cases above have already spent ten, which leaves 110. The limit of 200
	// ends the loop if she never vanishes.
	while (updates < 200 && arena.handler->getState() == PrincessHandler::Following)
	{
		arena.princess->setTransform(far, 0.0f);
		arena.handler->update(kStep);
		++updates;
	}
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Vanishing);
	EXPECT_GE(updates, 110);
	EXPECT_LE(updates, 125);
	// Vanishing lasts a single update here; the next one disables her body and plays the sound.
	arena.handler->update(kStep);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Hidden);
	EXPECT_FALSE(arena.princess->getMainBody()->IsEnabled());
	EXPECT_EQ(arena.level.started(SoundId::LIGHT_ENTER), 1);
	int reappeared = 0;
	arena.handler->reappearCallback = [&] { ++reappeared; };
	// 14 updates are about 0.23 s, enough for her to return, and the callback must fire once
	// rather than on each update.
	for (int i = 0; i < 14; ++i)
		arena.handler->update(kStep);
	EXPECT_EQ(reappeared, 1);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Following);
	EXPECT_TRUE(arena.princess->getMainBody()->IsEnabled());

	// The player 4 m straight above stays followed; 5 m above she vanishes.
	arena.placeAndDecide(b2Vec2(0.0f, -4.0f));
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Following);
	// Fewer than 20 updates have passed since she returned, so the height limit, which lies
	// between 4 and 5 m, acts far sooner than the 2 s of the far-behind case.
	arena.placeAndDecide(b2Vec2(0.0f, -5.0f));
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Hidden);
}

TEST(PrincessHandler, WaitsThenApproachesAndTransformsAndPhaseThreeTimesOut)
{
	Arena arena;
	arena.princess->setCryState();
	arena.handler->setState(PrincessHandler::Waiting);
	// Waiting lasts five seconds, or 300 updates. After 299 of them, about 4.98 s, she must still
	// wait, and two more take her past the limit.
	for (int i = 0; i < 299; ++i)
		arena.handler->update(kStep);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Waiting);
	arena.handler->update(kStep);
	arena.handler->update(kStep);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Following);

	int transformed = 0;
	arena.handler->transformedCallback = [&] { ++transformed; };
	arena.handler->setState(PrincessHandler::Approaching);
	// At 1.2 m she is close enough for Approaching to turn into Transforming.
	arena.placeAndDecide(b2Vec2(-1.2f, 0.0f));
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Transforming);
	// 182 updates are just over three seconds. Neither the world, the skeleton nor the action
	// manager is stepped by this loop, so the handler's updates alone must grow the aura and
	// finish the transformation.
	for (int i = 0; i < 182; ++i)
		arena.handler->update(kStep);
	EXPECT_EQ(transformed, 1);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Idle);
	EXPECT_NEAR(arena.princess->getToPrincessAura()->getStartSize(), 25.0f, 0.5f);

	int timeouts = 0;
	arena.handler->phaseTimeoutCallback = [&] { ++timeouts; };
	// The four calls end on phase 3, the one whose timeout is tested next.
	arena.handler->advancePhase();
	arena.handler->advancePhase();
	arena.handler->advancePhase();
	arena.handler->advancePhase();
	EXPECT_EQ(arena.handler->getPhase(), 3);
	arena.handler->setState(PrincessHandler::Following);
	// Each pass makes two updates, so 605 passes cover about 20.2 s. At 3 m she is too near to
	// teleport, which leaves the timeout as the way out of Following.
	for (int i = 0; i < 605 && arena.handler->getState() == PrincessHandler::Following; ++i)
		arena.placeAndDecide(b2Vec2(-3.0f, 0.0f));
	EXPECT_EQ(timeouts, 1);
	EXPECT_EQ(arena.handler->getState(), PrincessHandler::Idle);
}

TEST(Princess, CheckpointRestoresOnlyNoneAndTheMusicBox)
{
	Arena arena;
	arena.princess->setCryState();
	arena.princess->setPlayMusicBox(true);
	arena.handler->setState(PrincessHandler::Following);
	const Json::Value saved = savedState(arena.princess);
	EXPECT_EQ(saved["State"].asInt(), PrincessStateId::Cry);
	EXPECT_TRUE(saved["PlayMusicBox"].asBool());
	// The handler saves its state separately from the princess, so each needs its own load.
	const Json::Value handler = savedState(arena.handler.get());

	Arena restored;
	// The saved state is Cry, yet she stays in None as freshly loaded: only a saved None is
	// applied. The music box flag does come back, and its sound starts again.
	loadState(restored.princess, saved);
	EXPECT_EQ(restored.princess->getStateId(), PrincessStateId::None);
	EXPECT_TRUE(restored.princess->getPlayMusicBox());
	EXPECT_EQ(restored.level.started(SoundId::PRINCESS_MUSIC_BOX), 1);
	loadState(restored.handler.get(), handler);
	EXPECT_EQ(restored.handler->getState(), PrincessHandler::Following);

	restored.princess->setWalkState();
	// Here the saved state is None, numbered 0, and it does replace Walk. The record has no
	// PlayMusicBox entry, which reads as false and turns the music box off.
	loadState(restored.princess, objecttest::member("State", 0));
	EXPECT_EQ(restored.princess->getStateId(), PrincessStateId::None);
	EXPECT_FALSE(restored.princess->getPlayMusicBox());
}

TEST(Princess, WithoutHerAuraSheStaysOutOfTheScene)
{
	Arena arena(false);
	ASSERT_NE(arena.princess, nullptr);
	EXPECT_TRUE(arena.princess->isInert());
	arena.princess->setAppearingState();
	// The handler exists, because she was found in the level, and its updates must not bring her
	// into play either.
	arena.handler->setState(PrincessHandler::Following);
	arena.frames(3, true);
	EXPECT_FALSE(arena.princess->getMainBody()->IsEnabled());
	EXPECT_EQ(arena.princess->getStateId(), PrincessStateId::None);
}
