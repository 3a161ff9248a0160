/*
 * Drives a moon boss through a loaded level with events, direct state changes and elapsed time,
 * then checks state ids, animations, orbit motor speed, sounds, damage and the order of callbacks.
 * Most tests build a Fight, which finds the moon in the level and turns its callbacks into a list
 * of names. Calling toFly brings the moon to flight and empties that list, so later expectations
 * cover just the part under test. Played times usually end 0.05 s past a round duration, so that
 * an animation or a hold has surely run out.
 */
#include "MoonTestScene.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEatDamageInfo.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/BossMoonStateController.h"
#include "bosses/moon/states/BossMoonFallingStateController.h"
#include "bosses/moon/states/BossMoonTakeDamageStateController.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"

#include <box2d/b2_revolute_joint.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
SceneBuilder sceneOf(const MoonParts& parts)
{
	SceneBuilder scene;
	addMoon(scene, parts);
	return scene;
}

/// A moon of the scene with its call log.
struct Fight
{
	// The level is loaded in the initializer and the hooks are set in the body, so a callback
	// raised during loading would not appear in the log.
	explicit Fight(const MoonParts& parts = MoonParts()) : level(sceneOf(parts))
	{
		moon = level.find<BossMoon>("BossMoon");
		// The pointers stay null when the scene gave no moon; the tests assert on moon before they
		// use it.
		if (!moon)
			return;
		skeleton = moon->getSkeleton();
		// Holds addresses of the moon's callback members, so one loop can assign them all. A
		// callback with another signature does not fit this table: onPlayerEaten takes a player,
		// and tests that need it set it themselves.
		const std::pair<std::function<void()>*, const char*> hooks[] = {
			{&moon->onAwakened, "awakened"}, {&moon->onGrowl, "growl"}, {&moon->onFallRelease, "fallRelease"},
			{&moon->onGrowlFinished, "growlFinished"}, {&moon->onCatcherHit, "catcherHit"},
			{&moon->onGroundHit, "groundHit"}, {&moon->onEatGrab, "eatGrab"}, {&moon->onFinalGrab, "finalGrab"},
			{&moon->onFinalGrabFinished, "finalGrabFinished"}, {&moon->onLastAttackFinished, "lastAttackFinished"},
			{&moon->onEatFinished, "eatFinished"}, {&moon->onCatcherAttackFinished, "catcherAttackFinished"},
			{&moon->onSimpleAttackFinished, "simpleAttackFinished"}, {&moon->onShot, "shot"},
			{&moon->onShotFinished, "shotFinished"}, {&moon->onFallFinished, "fallFinished"},
			{&moon->onFallLanded, "fallLanded"}, {&moon->onEat, "eat"}, {&moon->onLastAttackHit, "lastAttackHit"},
			{&moon->onTakeDamageFinished, "takeDamageFinished"}};
		for (const auto& hook : hooks)
		{
			// The closure owns its copy of the name and keeps this, so a Fight has to stay at the
			// address where it was built.
			const std::string name = hook.second;
			*hook.first = [this, name] { calls.push_back(name); };
		}
	}

	void play(float seconds) { run(level, skeleton, seconds); }
	// Gives 0 both for a stopped motor and for a missing joint, so a zero here does not prove that
	// the joint exists.
	float motorSpeed() const { return moon->getOrbitJoint() ? moon->getOrbitJoint()->GetMotorSpeed() : 0.0f; }
	/// Awake and growling, then flying: the way the level script starts the fight.
	void toFly()
	{
		// A sleeping moon answers a catch by waking, not by being held. Awakening ends within 0.55
		// s and the growl within another 0.6 s, so 1.2 s covers both. The moon then waits in the
		// growl until setFlyState is called.
		moon->sendEvent(BossMoonEvent::Caught);
		play(1.2f);
		moon->setFlyState();
		// Drops "awakened", "growl" and "growlFinished", which would otherwise stand at the head
		// of each later comparison.
		calls.clear();
	}
	// Asks what a touch of the part's first fixture would do. A result of -1 means the moon gave
	// no damage info at all, while 0 means it gave one that does no harm. The caller owns the
	// returned info, hence the unique_ptr.
	float damageOf(b2Body* part)
	{
		DamageFixtureItem touch(part ? part->GetFixtureList() : nullptr, nullptr);
		std::unique_ptr<DamageInfo> info(moon->getDamageInfo(&touch));
		return info ? info->getDamage() : -1.0f;
	}

	Level level;
	BossMoon* moon = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;
	std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;
} // namespace

TEST(BossMoonTest, SleepsCirclingUntilCaughtThenWakesAndGrowls)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	EXPECT_EQ(moon->getType(), 3);
	ASSERT_FALSE(moon->isInert());
	EXPECT_EQ(moon->getStateId(), 2);
	EXPECT_FLOAT_EQ(moon->getFlySpeed(), 0.5f);
	// The starting direction is read instead of assumed: 1 expects +0.5 and 2 expects -0.5, with
	// the same fly speed for both.
	EXPECT_FLOAT_EQ(fight.motorSpeed(), moon->getDirection() == 1 ? 0.5f : -0.5f) << "direction 2 turns the other way";
	EXPECT_EQ(animationOf(fight.skeleton), "Sleep");
	EXPECT_EQ(fight.level.started("BOSS_MOON_VALAR"), 1);

	EXPECT_FALSE(moon->sendEvent(BossMoonEvent::Shot)) << "asleep, only a catch counts";
	EXPECT_TRUE(moon->sendEvent(BossMoonEvent::Caught));
	EXPECT_EQ(moon->getStateId(), 3);
	EXPECT_EQ(animationOf(fight.skeleton), "Awakening");
	EXPECT_FLOAT_EQ(fight.motorSpeed(), 0.0f);
	EXPECT_EQ(fight.level.sounds->count(RecordingSoundEngine::Call::Stopped, "BOSS_MOON_VALAR"), 1);

	// Passes the end of "Awakening", after which the moon goes on to the growl by itself.
	fight.play(0.55f);
	EXPECT_EQ(moon->getStateId(), 4);
	EXPECT_EQ(fight.level.started("BOSS_MOON_GROWL_LOOP"), 1);
	fight.play(0.6f);
	EXPECT_EQ(moon->getStateId(), 4) << "the level script chooses what follows the growl";
	EXPECT_EQ(fight.level.started("BOSS_MOON_GROWL"), 1);
	EXPECT_EQ(fight.calls, (Calls{"awakened", "growl", "growlFinished"}));
}

TEST(BossMoonTest, FliesTurnsAndAttacksAtTheHandlersWord)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();
	// Pins the side, so the rest does not depend on the direction the moon started with. The
	// flight is entered again afterwards to bring animation and motor in line with it.
	moon->setDirection(1);
	moon->setFlyState();
	EXPECT_EQ(animationOf(fight.skeleton), "FlyLeft");
	EXPECT_FLOAT_EQ(fight.motorSpeed(), 0.5f);
	// Keeping the same track entry shows that the animation was not set again; its name alone
	// could not tell a restart from a continued flight.
	skeleton::TrackEntry* before = fight.skeleton->getCurrent(0);
	moon->sendEvent(BossMoonEvent::TurnLeft);
	EXPECT_EQ(fight.skeleton->getCurrent(0), before) << "turning to its own side restarts nothing";
	moon->sendEvent(BossMoonEvent::TurnRight);
	EXPECT_EQ(moon->getDirection(), 2);
	EXPECT_FLOAT_EQ(fight.motorSpeed(), -0.5f);
	EXPECT_EQ(animationOf(fight.skeleton), "FlyRight");

	// A turn while shooting changes the flight, not the shot; the next flight shows it.
	moon->sendEvent(BossMoonEvent::Shot);
	EXPECT_EQ(moon->getStateId(), 13);
	moon->sendEvent(BossMoonEvent::TurnLeft);
	EXPECT_EQ(animationOf(fight.skeleton), "AttackShoot");
	EXPECT_FLOAT_EQ(fight.motorSpeed(), 0.5f);
	// The shot ends within this time and the moon returns to flight unasked, now showing the left
	// turn it took while shooting.
	fight.play(0.55f);
	EXPECT_EQ(moon->getStateId(), 5);
	EXPECT_EQ(animationOf(fight.skeleton), "FlyLeft");
	EXPECT_EQ(fight.level.started("BOSS_MOON_SHOT"), 1);

	moon->requestSimpleAttack();
	EXPECT_EQ(moon->getStateId(), 23);
	EXPECT_FLOAT_EQ(fight.motorSpeed(), 0.0f);
	// The attack swings twice in this time, once with each arm, which gives the two "groundHit"
	// calls and the two swing sounds below.
	fight.play(1.05f);
	EXPECT_EQ(moon->getStateId(), 5);
	EXPECT_EQ(fight.calls, (Calls{"shot", "shotFinished", "groundHit", "groundHit", "simpleAttackFinished"}));
	EXPECT_EQ(fight.level.started("BOSS_MOON_SWING_SHORT"), 2);
}

TEST(BossMoonTest, OnlyASwingingArmHurts)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();
	EXPECT_EQ(std::unique_ptr<DamageInfo>(moon->getDamageInfo(nullptr)), nullptr) << "flying does not hurt";

	moon->requestSimpleAttack();
	b2Body* left = moon->getArmLeftBody();
	b2Body* right = moon->getArmRightBody();
	b2Body* main = moon->getMainBody();
	// Each row holds the seconds since the attack began and the damage expected from either arm.
	// The left arm hurts at 0.15 and no longer at 0.35; the right one hurts at 0.45 and no longer
	// at 0.65.
	const struct
	{
		float at;
		float left;
		float right;
	} table[] = {{0.05f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f}, {0.35f, 0.0f, 0.0f}, {0.45f, 0.0f, 1.0f}, {0.65f, 0.0f, 0.0f}};
	float played = 0.0f;
	for (const auto& row : table)
	{
		// play takes a span and the table holds absolute times, so only the difference is played:
		// from 0.05 to 0.15 that is 0.1 s.
		fight.play(row.at - played);
		played = row.at;
		EXPECT_FLOAT_EQ(fight.damageOf(left), row.left) << row.at;
		EXPECT_FLOAT_EQ(fight.damageOf(right), row.right) << row.at;
		EXPECT_FLOAT_EQ(fight.damageOf(main), 0.0f) << row.at;
	}
	// During an attack an info exists even without a touch, but with zero damage. In flight the
	// same question gave null.
	std::unique_ptr<DamageInfo> plain(moon->getDamageInfo(nullptr));
	ASSERT_NE(plain, nullptr);
	EXPECT_EQ(plain->getType(), 22);
	EXPECT_FLOAT_EQ(plain->getDamage(), 0.0f) << "a question without a touching fixture";

	// The catcher blow hurts with every part for its whole length.
	moon->sendEvent(BossMoonEvent::Caught);
	// The catch arrived 0.65 s into the simple attack and cut it short. The hold's length is read
	// from the moon, so this still steps just past its end if that length changes.
	fight.play(moon->getCaughtDuration() + 0.05f);
	EXPECT_EQ(moon->getStateId(), 22);
	EXPECT_FLOAT_EQ(fight.damageOf(main), 1.0f);
	fight.play(1.05f);
	EXPECT_EQ(moon->getStateId(), 5);
	EXPECT_EQ(fight.level.started("BOSS_MOON_HIT_GROUND"), 2);
}

TEST(BossMoonTest, EatsOnlyWhatItGrabbed)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();

	// A miss: back to flight at "Grab", no meal, no end of the eating.
	moon->sendEvent(BossMoonEvent::Eat);
	EXPECT_EQ(moon->getStateId(), 24);
	EXPECT_EQ(std::unique_ptr<DamageInfo>(moon->getDamageInfo(nullptr)), nullptr) << "before the reach";
	// Now the hand is reaching, and the same question that gave null a moment ago yields an info
	// of type 23.
	fight.play(0.2f);
	std::unique_ptr<DamageInfo> bite(moon->getDamageInfo(nullptr));
	ASSERT_NE(bite, nullptr);
	EXPECT_EQ(bite->getType(), 23);
	fight.play(0.3f);
	EXPECT_EQ(moon->getStateId(), 5);
	// Another second in flight gives a late "eat" or "eatFinished" the time to show up, so the
	// comparison below would catch it.
	fight.play(1.0f);
	EXPECT_EQ(fight.calls, (Calls{"eatGrab"}));
	EXPECT_EQ(fight.level.started("BOSS_MOON_EAT_PLAYER"), 0);

	// A catch: the player's death tells the moon, which eats and flies on.
	fight.calls.clear();
	Player* eaten = nullptr;
	// This callback logs too, which places it among the hooked ones. The death is reported at 0.2
	// s, before the animation reaches its grab, so "playerEaten" comes ahead of "eatGrab".
	moon->onPlayerEaten = [&](Player* player) { eaten = player; fight.calls.push_back("playerEaten"); };
	moon->sendEvent(BossMoonEvent::Eat);
	fight.play(0.2f);
	auto* player = reinterpret_cast<Player*>(&fight);
	// The cast is needed because the moon's callback member onPlayerEaten hides the PlayerCaptor
	// method of the same name; without it this line would call the callback alone.
	static_cast<PlayerCaptor*>(moon)->onPlayerEaten(player);
	EXPECT_EQ(eaten, player);
	EXPECT_EQ(moon->getGrabbedPlayer(), player);
	// With the 0.2 s above this makes 1.05 s, enough for the whole meal. The miss was back in
	// flight after 0.5 s.
	fight.play(0.85f);
	EXPECT_EQ(moon->getStateId(), 5);
	EXPECT_EQ(fight.calls, (Calls{"playerEaten", "eatGrab", "eat", "eatFinished"}));
	EXPECT_EQ(fight.level.started("BOSS_MOON_EAT_PLAYER"), 1);
}

TEST(BossMoonTest, CaughtBreaksOutOrIsReleasedOrGrabsForTheLastTime)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();
	moon->sendEvent(BossMoonEvent::Caught);
	EXPECT_EQ(moon->getStateId(), 11);
	fight.play(3.0f);
	EXPECT_FALSE(moon->sendEvent(BossMoonEvent::Caught)) << "a second catch does not restart the hold";
	// 3.0 + 2.05 = 5.05 s, just past a hold of 5 s. Had the second catch restarted the hold, only
	// 2.05 s would have counted and the state would still be 11.
	fight.play(2.05f);
	EXPECT_EQ(moon->getStateId(), 22);
	fight.play(1.05f);
	EXPECT_EQ(fight.calls, (Calls{"catcherHit", "catcherAttackFinished"}));

	moon->sendEvent(BossMoonEvent::Caught);
	EXPECT_TRUE(moon->sendEvent(BossMoonEvent::Release));
	EXPECT_EQ(moon->getStateId(), 5);
	// The release ended the hold, so the moon is caught anew and the final grab starts from a
	// hold.
	moon->sendEvent(BossMoonEvent::Caught);
	EXPECT_TRUE(moon->sendEvent(BossMoonEvent::FinalGrab));
	EXPECT_EQ(moon->getStateId(), 26);
	fight.play(0.55f);
	EXPECT_EQ(moon->getStateId(), 26) << "it stays after the grab";

	// Out of orbit: the joint goes, the moon falls, lies and strikes once more.
	fight.calls.clear();
	moon->setState(new BossMoonFallingStateController());
	// The joint is already gone and the rotation already fixed before any time is played, so both
	// belong to entering the fall and not to landing.
	EXPECT_EQ(moon->getOrbitJoint(), nullptr);
	EXPECT_TRUE(moon->getMainBody()->IsFixedRotation());
	EXPECT_EQ(fight.level.started("BOSS_MOON_DEATH"), 1);
	EXPECT_FALSE(moon->sendEvent(BossMoonEvent::TurnLeft));
	fight.play(1.05f);
	EXPECT_EQ(moon->getStateId(), 16);
	moon->sendEvent(BossMoonEvent::Attack);
	EXPECT_EQ(moon->getStateId(), 29);
	// At 0.3 s the right arm hurts and the left does not; at 0.7 s the right one has stopped as
	// well.
	fight.play(0.3f);
	EXPECT_FLOAT_EQ(fight.damageOf(moon->getArmRightBody()), 1.0f);
	EXPECT_FLOAT_EQ(fight.damageOf(moon->getArmLeftBody()), 0.0f);
	fight.play(0.4f);
	EXPECT_FLOAT_EQ(fight.damageOf(moon->getArmRightBody()), 0.0f);
	// 1.2 s in all, past the end of the strike. The moon stays in state 29, unlike the simple and
	// catcher attacks, which return to flight.
	fight.play(0.5f);
	EXPECT_EQ(moon->getStateId(), 29);
	EXPECT_EQ(fight.calls, (Calls{"fallRelease", "fallLanded", "fallFinished", "lastAttackHit", "lastAttackFinished"}));

	fight.calls.clear();
	moon->setState(new BossMoonTakeDamageStateController());
	fight.play(0.55f);
	EXPECT_EQ(moon->getStateId(), 5);
	EXPECT_EQ(fight.calls, (Calls{"takeDamageFinished"}));
}

TEST(BossMoonTest, ArmsFollowTheirFingerBones)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();
	// With the orbit stopped and no state controller, nothing but the bones should place the arms.
	moon->stopFlying();
	moon->setState(nullptr);
	fight.play(0.1f);
	// The right arm on "FingerTop2" (right of the centre, turned 30 degrees), the left on "FingerTop5".
	b2Body* main = moon->getMainBody();
	// Measured in the main body's own axes, so the result does not depend on where on its orbit
	// the moon stopped. The angles checked below are world angles in radians: 30 degrees is about
	// 0.5236.
	const b2Vec2 right = main->GetLocalPoint(moon->getArmRightBody()->GetPosition());
	const b2Vec2 left = main->GetLocalPoint(moon->getArmLeftBody()->GetPosition());
	EXPECT_GT(right.x, 1.0f);
	EXPECT_LT(left.x, -1.0f);
	EXPECT_NEAR(right.x, -left.x, 1e-3f);
	EXPECT_NEAR(right.y, 0.0f, 1e-3f);
	EXPECT_NEAR(moon->getArmRightBody()->GetAngle(), 30.0f * 0.0174533f, 1e-4f);
	EXPECT_NEAR(moon->getArmLeftBody()->GetAngle(), -30.0f * 0.0174533f, 1e-4f);
}

TEST(BossMoonTest, SavesStateAndLifeAndRestoresOnlyTheStatesItOwns)
{
	Fight fight;
	BossMoon* moon = fight.moon;
	ASSERT_NE(moon, nullptr);
	fight.toFly();
	moon->setLife(2);
	Json::Value saved = savedState(moon);
	EXPECT_EQ(saved["State"].asInt(), 5);
	EXPECT_EQ(saved["Life"].asInt(), 2);

	// The rows run in order on one moon. States 2, 4, 11 and 26 are restored; 5, 22 and 0 are not
	// and leave the 26 of the row before, so moving rows changes what they expect.
	const struct
	{
		int saved;
		int after;
	} table[] = {{2, 2}, {4, 4}, {11, 11}, {26, 26}, {5, 26}, {22, 26}, {0, 26}};
	for (const auto& row : table)
	{
		Json::Value state(Json::objectValue);
		state["State"] = row.saved;
		state["Life"] = 3;
		loadState(moon, state);
		EXPECT_EQ(moon->getStateId(), row.after) << row.saved;
	}
	// The life was set to 2 above, so 3 can only have come from the loaded records.
	EXPECT_EQ(moon->getLife(), 3);

	// A restored hold starts its timer afresh.
	Json::Value caught(Json::objectValue);
	caught["State"] = 11;
	// A hold lasts 5 s. If this time counted, the 4 s after loading would make 8 s and the moon
	// would have broken out; instead it does so 5.05 s after the load.
	fight.play(4.0f);
	loadState(moon, caught);
	fight.play(4.0f);
	EXPECT_EQ(moon->getStateId(), 11);
	fight.play(1.05f);
	EXPECT_EQ(moon->getStateId(), 22);

	// Without a controller the state is saved as 0, a value that the table above shows leaves the
	// current state alone on loading.
	moon->setState(nullptr);
	EXPECT_EQ(savedState(moon)["State"].asInt(), 0);
}

namespace
{
/// Reached without captures, so the check itself never reads a closure that went away.
struct ReplacedCallback
{
	static BossMoon*& moon()
	{
		static BossMoon* value = nullptr;
		return value;
	}
	// A weak pointer sees whether the closure's token still exists without keeping it alive.
	static std::weak_ptr<int>& watch()
	{
		static std::weak_ptr<int> value;
		return value;
	}
	// Stays -1 if the callback never ran, so that case cannot pass for 0 (token gone) or 1 (token
	// alive).
	static int& aliveAfterReplacing()
	{
		static int value = -1;
		return value;
	}
};
} // namespace

TEST(BossMoonTest, ACallbackMayReplaceItselfWhileItRuns)
{
	Fight fight;
	ASSERT_NE(fight.moon, nullptr);
	ReplacedCallback::moon() = fight.moon;
	auto token = std::make_shared<int>(1);
	ReplacedCallback::watch() = token;
	// The capture by value gives the closure a share of the token, so the token lives as long as
	// some copy of this closure does.
	fight.moon->onAwakened = [token] {
		// This assignment destroys the closure stored in the moon. What follows goes through
		// static functions and not through the capture.
		ReplacedCallback::moon()->onAwakened = [] {};
		// The running closure still exists: the moon called a copy of it.
		ReplacedCallback::aliveAfterReplacing() = ReplacedCallback::watch().expired() ? 0 : 1;
	};
	// The test's own share has to go before the event, or the token would outlive the closures and
	// both checks below would lose their meaning.
	token.reset();
	fight.moon->sendEvent(BossMoonEvent::Caught);
	fight.play(0.55f);
	EXPECT_EQ(ReplacedCallback::aliveAfterReplacing(), 1);
	EXPECT_TRUE(ReplacedCallback::watch().expired()) << "and the replaced one is gone afterwards";
	EXPECT_EQ(fight.moon->getStateId(), 4);
}

TEST(BossMoonTest, AMoonWithoutItsPartsLogsAndStaysInert)
{
	// Each row leaves out one part and gives the text the log has to contain for it.
	const struct
	{
		MoonParts parts;
		const char* missing;
	} table[] = {
		{{false, true, true}, "ArmLeft"},
		{{true, false, true}, "JointBossMoon"},
		{{true, true, false}, "skeleton BossMoon"},
	};
	for (const auto& row : table)
	{
		Fight fight(row.parts);
		ASSERT_NE(fight.moon, nullptr) << row.missing;
		EXPECT_TRUE(fight.moon->isInert()) << row.missing;
		EXPECT_TRUE(logHas(std::string("lacks its ")) && logHas(row.missing)) << row.missing;
		EXPECT_EQ(fight.moon->getStateId(), 0);
		// An inert moon ignores a direct state change as well as an event, and stays at 0.
		fight.moon->setFlyState();
		EXPECT_EQ(fight.moon->getStateId(), 0);
		EXPECT_FALSE(fight.moon->sendEvent(BossMoonEvent::Caught));
		fight.play(0.1f);
	}
}

TEST(BossMoonTest, TheFinalGrabTakesItsListenersWithItWhenItIsLeft)
{
	Fight fight;
	ASSERT_NE(fight.moon, nullptr);
	fight.moon->setFinalGrabState();
	fight.moon->setCaughtState();
	// Caught listens to nothing; its looping animation completes every second.
	fight.play(2.5f);
	EXPECT_EQ(fight.moon->getStateId(), 11);
	EXPECT_TRUE(fight.calls.empty());
}

// The moon's bite reaching the game's player: its death tells the moon, which then holds it.
TEST(BossMoonTest, TheBittenPlayerEndsInTheMoonsHand)
{
	SceneBuilder scene;
	addMoon(scene);
	addRealPlayer(scene, b2Vec2(0.0f, 14.0f));
	Level level(scene);
	auto* moon = level.find<BossMoon>("BossMoon");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(moon, nullptr);
	ASSERT_NE(player, nullptr);
	Player* told = nullptr;
	moon->onPlayerEaten = [&](Player* eaten) { told = eaten; };
	// The bite is built by hand with both fixtures filled in, so the test does not have to wait
	// for the arm to touch the player.
	BossMoonEatDamageInfo bite(moon);
	bite.damagingFixture = moon->getArmLeftBody()->GetFixtureList();
	bite.damagedFixture = player->getMainBody()->GetFixtureList();
	player->takeDamage(&bite);
	// The result is read after two steps, so it does not matter whether the death is reported
	// inside takeDamage or during a step.
	level.steps(2);
	EXPECT_EQ(told, player);
	EXPECT_EQ(moon->getGrabbedPlayer(), player);
	EXPECT_TRUE(player->isDead());
}
