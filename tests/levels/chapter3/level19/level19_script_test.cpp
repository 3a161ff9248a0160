/*
 * Builds the whole level 19 scene and checks how its logic wires the objects together: the trap
 * corridor, the spiders, the bell and its gate, the camera shakes, the light alarm and the saved
 * state. A test first builds the level, then looks objects up by their scene names. Some tests
 * call an object's callback or the level's handler directly and read the result at once; others
 * step frames and let the simulation carry the effect through. Pointers from a build hold only as
 * long as that level does, which matters in the continue test, where the level is torn down and
 * built again.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/helpers/SpineBoneHelpers.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderDamageInfo.h"
#include "creatures/spider/SpiderStateController.h"
#include "engine/nodes/Node.h"
#include "levels/chapter3/level19/Level19Logic.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/receivers/Bell.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/switches/UpdownSwitcher.h"
#include "objects/triggers/CustomEventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "player/PlayerLightAura.h"
#include "support/FakeStoreClient.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace scriptedlevel;

namespace level19test
{
// These numbers belong to separate state sets that overlap: 0 is a mechanism moving up, a closed
// gate and a switcher that is down, and 2 is both a mechanism at its upper limit and an eye
// opening. Compare a constant only with the kind of object it is named for.
constexpr int kMovingUp = 0;
constexpr int kMovingDown = 1;
constexpr int kAtUpperLimit = 2;
constexpr int kEyeOpening = 2;
constexpr int kGateClosed = 0;
constexpr int kGateOpening = 4;
constexpr int kSwitcherDown = 0;
constexpr int kSwitcherUp = 4;

class Level19Script : public ScriptedLevelFixture<Level19Logic>
{
protected:
	// The first argument counts levels from zero, so 18 goes with level19.xml.
	Level19Script() : ScriptedLevelFixture(18, "level19.xml", "lvl19.json") {}

	// Looks the spider up at every call instead of keeping a pointer, so a rebuilt level gives its
	// own spider.
	Spider* spiderPile() { return find<Spider>("SpiderPile"); }
};
} // namespace level19test

using namespace level19test;

TEST_F(Level19Script, TheLevelLoadsWithEveryObjectArmedAndTheMusicOnItsOwnLayer)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Adds one failure per line without stopping, so a single run shows all the bad lines.
	for (const std::string& line : badLines())
		ADD_FAILURE() << line;
	// Stays at 0 if the music was not created or its parameter not set, so the check for 1 below
	// fails in both cases.
	float layer = 0.0f;
	for (RecordingSound* sound : _sounds->getSounds())
		if (sound->getId() == "LEVEL_17_MUSIC")
			layer = sound->lastParameter("level_19");
	EXPECT_FLOAT_EQ(layer, 1.0f);
	EXPECT_EQ(started("LEVEL_17_MUSIC"), 1);
	EXPECT_EQ(logic->getLevelSpiders().size(), 2u);
	ASSERT_NE(logic->getEyeLockOpener(), nullptr);
	EXPECT_EQ(logic->getEyeLockOpener()->getEyeLocks().size(), 1u);
	EXPECT_EQ(find<Gate>("SpiderGate")->getState(), kGateClosed);
	// The corridor is armed: the way in open, the way on shut, the ceiling held up.
	EXPECT_EQ(find<PrismaticMechanism>("DoorOutTrap")->getState(), kMovingUp);
	EXPECT_EQ(find<PrismaticMechanism>("DoorInTrap")->getState(), kMovingDown);
	EXPECT_EQ(find<PrismaticMechanism>("DeadlyCeiling")->getState(), kAtUpperLimit);
	EXPECT_EQ(spiderPile()->getMovementGroupName(), "One");
	EXPECT_FALSE(logic->isSpiderChangeGroupEventActive());
	// The hero steps out of the home door and gets the controls back.
	_frames.stepSeconds(8.0f);
	engine::Node* hero = find<Player>("Player")->getMainNode();
	ASSERT_NE(hero, nullptr);
	EXPECT_TRUE(hero->isVisible());
	EXPECT_GT(hero->getOpacity(), 200);
	// Counted again after the eight seconds: the hero's entrance must not start the music a second
	// time.
	EXPECT_EQ(started("LEVEL_17_MUSIC"), 1);
}

TEST_F(Level19Script, TheTrapButtonSwapsTheDoorsAndDropsTheCeiling)
{
	ASSERT_NE(build(), nullptr);
	auto* button = find<PrismaticButton>("TrapButton");
	ASSERT_NE(button, nullptr);
	ASSERT_TRUE(button->onPushed);
	// Twice: a second press repeats the same calls.
	for (int press = 0; press < 2; ++press)
	{
		// Calling the callback directly leaves out the button's own movement. No frame is stepped
		// before the checks, so the handler has to switch all three mechanisms within the call.
		button->onPushed(button);
		EXPECT_EQ(find<PrismaticMechanism>("DoorInTrap")->getState(), kMovingUp);
		EXPECT_EQ(find<PrismaticMechanism>("DoorOutTrap")->getState(), kMovingDown);
		EXPECT_EQ(find<PrismaticMechanism>("DeadlyCeiling")->getState(), kMovingDown);
	}
}

// The route change is guarded by a flag that is set at the first touch of the attack body and kept
// in the saved state. The test goes through the marker's contact hook, so the hook's wiring is
// covered along with the handler.
TEST_F(Level19Script, TheSpiderChangesItsRouteOnceAndOnlyThroughItsAttackBody)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Spider* spider = spiderPile();
	ASSERT_NE(spider, nullptr);
	auto* marker = find<CustomEventBody>("SpiderPazzleEventBody");
	ASSERT_NE(marker, nullptr);
	ASSERT_TRUE(marker->beginContactHook);
	ASSERT_NE(spider->getAttackBody(), nullptr);
	// A body's fixture list starts at one fixture, which is enough here: the handler has to tell
	// the bodies apart from whichever fixture it is given.
	b2Fixture* legs = spider->getMainBody()->GetFixtureList();
	b2Fixture* jaws = spider->getAttackBody()->GetFixtureList();
	b2Fixture* player = find<Player>("Player")->getMainBody()->GetFixtureList();

	// Nothing, the spider's legs or the player change nothing.
	for (b2Fixture* fixture : {static_cast<b2Fixture*>(nullptr), legs, player})
	{
		marker->beginContactHook(fixture);
		EXPECT_EQ(spider->getMovementGroupName(), "One");
		EXPECT_FALSE(logic->isSpiderChangeGroupEventActive());
	}
	// The first touch of the attack body does two things at once: the route goes from One to Two
	// and the flag goes up.
	marker->beginContactHook(jaws);
	EXPECT_EQ(spider->getMovementGroupName(), "Two");
	EXPECT_TRUE(logic->isSpiderChangeGroupEventActive());
	// Set once: back on its first route, a later touch leaves it there.
	spider->setMovementGroup("One");
	marker->beginContactHook(jaws);
	EXPECT_EQ(spider->getMovementGroupName(), "One");

	// Saved, and a reload with the flag set keeps the marked place quiet.
	std::unique_ptr<ObjectState> saved(logic->save());
	// The state returned by save() is the caller's to free, hence the unique_ptr around it.
	ASSERT_NE(saved, nullptr);
	EXPECT_TRUE(saved->getState()["_spiderChangeGroupEventActive"].asBool());
	Json::Value cleared(Json::objectValue);
	ObjectState withoutKey(cleared, nullptr);
	// Loading a state without the key succeeds and clears the flag. That also makes the next load
	// meaningful, since the flag then has to come from the saved state and not from the earlier
	// touch.
	EXPECT_TRUE(logic->load(&withoutKey));
	EXPECT_FALSE(logic->isSpiderChangeGroupEventActive()) << "an absent key reads as false";
	EXPECT_TRUE(logic->load(saved.get()));
	// The spider is still on One here. Had the load not brought the flag back, this touch would
	// move it to Two.
	marker->beginContactHook(jaws);
	EXPECT_EQ(spider->getMovementGroupName(), "One");
}

// The flag records that the place was touched, not that the route changed, so it goes up even when
// the spider has nothing to change.
TEST_F(Level19Script, ASpiderAlreadyOnItsSecondRouteKeepsItButTheFlagIsSet)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Spider* spider = spiderPile();
	spider->setMovementGroup("Two");
	logic->onSpiderPuzzleContact(spider->getAttackBody()->GetFixtureList());
	EXPECT_EQ(spider->getMovementGroupName(), "Two");
	EXPECT_TRUE(logic->isSpiderChangeGroupEventActive());
}

TEST_F(Level19Script, SpiderBitesOnTheBellOpenTheGateAndWinTheAchievementOncePlayerBlowsOnlyCallTheSpiders)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* bell = find<Bell>("SpiderBell");
	ASSERT_NE(bell, nullptr);
	ASSERT_TRUE(bell->onStruck);
	auto* guard = find<Spider>("SpiderBellGuard");
	ASSERT_NE(guard, nullptr);
	int alarms = 0;
	// The level's own handler is kept and called from the wrapper, so alarms are counted while the
	// guard still reacts to them.
	auto handlerAlarm = guard->alarmCallback;
	guard->alarmCallback = [&alarms, handlerAlarm](const b2Vec2& point) {
		++alarms;
		if (handlerAlarm)
			handlerAlarm(point);
	};
	// Counts the calls made to the store for this achievement, so a repeated send shows up as 2
	// and not just as unlocked.
	auto unlocks = [&store]() {
		return std::count(store.setAchievementCalls.begin(), store.setAchievementCalls.end(), "LVL19_SPIDER_BELL");
	};

	DamageInfo blow;
	blow.damage = 1.0f;
	bell->onStruck(&blow);
	EXPECT_EQ(alarms, 1) << "any blow calls the spiders near the bell";
	EXPECT_EQ(find<EyeLock>("SpiderEyeLock")->getState(), 1) << "a player's blow lights no eye";
	EXPECT_EQ(unlocks(), 0);
	EXPECT_FALSE(logic->isSpiderBellAchieved());

	// A bite raises the alarm as a blow does and also works the lock. Over the three strikes the
	// unlock count goes 0, 1, 1, while the eye goes from 1 to 2 at the first bite.
	SpiderDamageInfo bite;
	bell->onStruck(&bite);
	EXPECT_EQ(alarms, 2);
	EXPECT_EQ(find<EyeLock>("SpiderEyeLock")->getState(), kEyeOpening);
	EXPECT_TRUE(logic->isSpiderBellAchieved());
	EXPECT_EQ(unlocks(), 1);
	// One eye lock: the first bite opens the gate.
	EXPECT_EQ(find<Gate>("SpiderGate")->getState(), kGateOpening);
	bell->onStruck(&bite);
	EXPECT_EQ(unlocks(), 1) << "the achievement is sent once";
	// The wrapper refers to the local counter, which ends with this test body, so the old handler
	// goes back before the level is taken down.
	guard->alarmCallback = handlerAlarm;
	// The level goes before the store it reports to.
	_frames.runScene();
	_frames.step(2);
	// The managers are static and would outlive the local fake store, so they are destroyed while
	// it still exists.
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	// The current input is static too, so the local one is put back for the tests that follow.
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(Level19Script, GroundHitsOfBothArmouredMonstersShakeTheCamera)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	engine::Node* camera = logic->getCameraNode();
	ASSERT_NE(camera, nullptr);
	for (const char* name : {"ArmorMonster1", "ArmorMonster2"})
	{
		SCOPED_TRACE(name);
		auto* monster = find<ArmorMonster>(name);
		ASSERT_NE(monster, nullptr);
		ASSERT_TRUE(monster->weakGroundHitCallback);
		ASSERT_TRUE(monster->strongGroundHitCallback);
		// Clears whatever the camera is already running so the counts below start from zero.
		// Without it the second monster would begin with the first one's two shakes and reach 3
		// and 4.
		camera->stopAllActions();
		monster->weakGroundHitCallback();
		EXPECT_EQ(camera->getNumberOfRunningActions(), 1);
		monster->strongGroundHitCallback();
		// No frame passes between the two hits, so the weak shake is still running and the strong
		// one must join it, not replace it.
		EXPECT_EQ(camera->getNumberOfRunningActions(), 2);
	}
}

TEST_F(Level19Script, MissingObjectsAreNamedOnceAndTheirStepsSkipped)
{
	// The corridor's button renamed away: the level still builds, with one line for it.
	Level19Logic* logic = build(sceneRenaming("\"TrapButton\"", "\"TrapButtonGone\""));
	ASSERT_NE(logic, nullptr);
	const std::string log = logSinceBuild();
	const std::string line = "Level19Logic object TrapButton";
	const size_t first = log.find(line);
	ASSERT_NE(first, std::string::npos);
	// Searching from one character past the first match finds a second report if there is one.
	EXPECT_EQ(log.find(line, first + 1), std::string::npos);
	// The handler is called with no button, as none was found: it must not depend on its argument,
	// and the ceiling must still drop.
	logic->onTrapButtonPressed(nullptr);
	EXPECT_EQ(find<PrismaticMechanism>("DeadlyCeiling")->getState(), kMovingDown);
}

TEST_F(Level19Script, TheSleepingSpiderAnswersTheBellAndItsRealBiteOpensTheGate)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(1.0f);
	auto* bell = find<Bell>("SpiderBell");
	auto* guard = find<Spider>("SpiderBellGuard");
	ASSERT_NE(bell, nullptr);
	ASSERT_NE(guard, nullptr);
	DamageInfo blow;
	blow.damage = 1.0f;
	bell->onStruck(&blow);
	auto* gate = find<Gate>("SpiderGate");
	// Allows up to 20 seconds at 60 frames a second, that is 1200 frames, and stops on the frame
	// the gate leaves its closed state. That is why the check after it can ask for opening and not
	// for a later state.
	for (int frame = 0; frame < 60 * 20 && gate->getState() == kGateClosed; ++frame)
		_frames.step();
	const b2Vec2 at = guard->getMainBody()->GetPosition();
	EXPECT_EQ(gate->getState(), kGateOpening) << "spider at (" << at.x << ", " << at.y << ") state "
	                                          << guard->getStateId();
	EXPECT_TRUE(logic->isSpiderBellAchieved());
}

// Deaf to the bell, the pile spider hears a light flashed at its side: it bites where the light
// was, though the hero has gone. A flash a few steps off leaves it on its route.
TEST_F(Level19Script, ALightFlashedBesideThePileSpiderMakesItBiteWhereTheLightWas)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Time for the hero to come out of the home door, so that his position read below is a
	// standing one.
	_frames.stepSeconds(8.0f);
	Spider* spider = spiderPile();
	ASSERT_NE(spider, nullptr);
	ASSERT_NE(spider->getAlarmBarrier(), nullptr) << "the pile spider has no alarm barrier";
	b2Body* alarm = spider->getAlarmBarrier()->body;
	b2Body* hero = find<Player>("Player")->getMainBody();
	PlayerLightAura* aura = logic->getLightAura();
	ASSERT_NE(aura, nullptr);
	const b2Vec2 start = hero->GetPosition();
	// The hero's distance from the planet's centre, which is the origin. It serves as the radius
	// for placing him elsewhere on the ground.
	const float standing = start.Length();
	// The hero stands along metres round the planet from the spider, flashes and is gone again
	// before the next step: only the alarm can make the spider bite where he stood.
	auto flashBeside = [&](float along) {
		// An arc length divided by the radius is an angle: at a radius of 18, 3 metres along is
		// about 0.17 radians. The spider gives the direction and the hero's own radius the height,
		// so he is put at his standing height beside it.
		const b2Vec2 at = spider->getMainBody()->GetPosition();
		const float angle = std::atan2(at.y, at.x) + along / standing;
		const b2Vec2 point(standing * std::cos(angle), standing * std::sin(angle));
		hero->SetTransform(point, hero->GetAngle());
		// The flash has to take the hero's position within this call, because he is moved back
		// straight after it and no physics step sees him at the point.
		logic->onLightFlash();
		hero->SetTransform(start, hero->GetAngle());
		return point;
	};
	// Whether the spider left its walk: ran or bit.
	auto roused = [&](float seconds) {
		// Once set it stays set, so a short run or bite counts even if the spider is walking again
		// by the end. All the frames are stepped either way.
		bool left = false;
		for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
		{
			_frames.step();
			const int state = spider->getStateId();
			left = left || state == SpiderStateId::MovingFast || state == SpiderStateId::Attack;
		}
		return left;
	};
	// Steps until the aura is idle, for 10 seconds at most, and returns false if it is still busy,
	// which stops the test. Both flashes are made from an idle aura.
	auto waitForTheLight = [&] {
		for (int frame = 0; frame < 60 * 10 && aura->getAuraState() != PlayerLightAura::Idle; ++frame)
			_frames.step();
		return aura->getAuraState() == PlayerLightAura::Idle;
	};

	const b2Vec2 rest = alarm->GetPosition();
	ASSERT_TRUE(waitForTheLight());
	flashBeside(3.0f);
	// Read before any frame is stepped, so the alarm barrier can have been moved only by the flash
	// itself, not by the simulation.
	EXPECT_LT((alarm->GetPosition() - rest).Length(), 1.0e-3f) << "a flash three metres off reached the spider";
	EXPECT_FALSE(roused(2.0f)) << "the spider left its route for a flash it should not hear";
	ASSERT_TRUE(waitForTheLight());

	// The same flash at half a metre: the barrier must now lie on the very point where the hero
	// stood.
	const b2Vec2 point = flashBeside(0.5f);
	EXPECT_LT((alarm->GetPosition() - point).Length(), 1.0e-3f) << "the alarm barrier was not sent to the light";
	bool bit = false;
	for (int frame = 0; frame < 60 * 3 && !bit; ++frame)
	{
		_frames.step();
		// The attack state may be brief, so it is looked for after every frame, and the loop ends
		// at the first sight of it.
		bit = spider->getStateId() == SpiderStateId::Attack;
	}
	EXPECT_TRUE(bit) << "the spider did not bite where the light was";
}

// Each spider's picture is drawn where its body is: the one on the way, and the one asleep on the
// ledge both up there and once the bell has brought it down.
TEST_F(Level19Script, TheSpidersSkeletonsSitOnTheirBodiesOnTheLedgeAndOnTheWay)
{
	ASSERT_NE(build(), nullptr);
	_frames.stepSeconds(1.0f);
	auto* guard = find<Spider>("SpiderBellGuard");
	auto* bell = find<Bell>("SpiderBell");
	ASSERT_TRUE(guard && guard->getSkeleton() && spiderPile() && spiderPile()->getSkeleton() && bell);
	// Height of the body above the ground, taking the ground at 18 from the planet's centre: a
	// body 21.5 away is lifted 3.5 and counts as on the ledge.
	const auto lift = [](Spider* spider) { return spider->getMainBody()->GetPosition().Length() - 18.0f; };
	const auto expectOnBody = [&](Spider* spider, const char* where) {
		// Drawn standing under its body: the root lies a metre below it at most, the body bone a
		// metre and a half off (raised while it sleeps). Drawn on the ground under a ledge, both sit metres off.
		for (const auto& bone : {std::make_pair("root", 1.1f), std::make_pair("body", 1.6f)})
		{
			// The bone's position is asked for in the main layer's space, so that it can be
			// compared with the body's position.
			const engine::Vec2 at =
			    spineBonePositionByName(spider->getSkeleton(), bone.first, _world->getLayer("MAIN_LAYER"));
			EXPECT_LT((b2Vec2(at.x, at.y) - spider->getMainBody()->GetPosition()).Length(), bone.second)
			    << spider->getName() << " " << bone.first << " " << where;
		}
	};
	expectOnBody(spiderPile(), "on the way");
	EXPECT_GT(lift(guard), 3.0f) << "asleep on the ledge";
	expectOnBody(guard, "on the ledge");
	DamageInfo blow;
	blow.damage = 1.0f;
	bell->onStruck(&blow);
	for (int frame = 0; frame < 60 * 10 && lift(guard) > 1.0f; ++frame)
		_frames.step();
	// The loop above ends as soon as the spider is within a metre of the ground, perhaps still
	// falling. The extra half second lets it land before its picture is compared with its body.
	_frames.stepSeconds(0.5f);
	EXPECT_LT(lift(guard), 1.0f) << "come down on the way";
	expectOnBody(guard, "on the way");
}

TEST_F(Level19Script, AContinueKeepsTheOpenedGateAndTheSpidersRouteChange)
{
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(8.0f);
	SpiderDamageInfo bite;
	find<Bell>("SpiderBell")->onStruck(&bite);
	logic->onSpiderPuzzleContact(spiderPile()->getAttackBody()->GetFixtureList());
	// Lets the gate, set going by the bite, move on before the state is saved.
	_frames.stepSeconds(3.0f);
	ASSERT_NE(logic->getStateStorage(), nullptr);
	logic->getStateStorage()->save();
	// Waits for the state file to be written, as the rebuild below reads it back.
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file, as a continue starts it.
	logic->stopLevel();
	// The stopped level gets to run out before its scene is released. The entity manager is a
	// singleton, so it is destroyed as well, or the old level's objects could remain in it for the
	// new build.
	_frames.runScene();
	_frames.step(2);
	_scene->release();
	_scene = nullptr;
	EntityManager::destroyInstance();
	// From here the old logic pointer and any object found earlier are stale, so the gate is
	// looked up again below.
	logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_TRUE(logic->isSpiderChangeGroupEventActive());
	// Opening or any later state will do, since how far the gate has got after a reload does not
	// matter here.
	EXPECT_GE(find<Gate>("SpiderGate")->getState(), kGateOpening) << "the opened gate stays open";
	EXPECT_TRUE(logic->getEyeLockOpener()->isOpened());
	// Removes the save made above so that a later build of this level does not continue from it.
	_row->getLevelInfo()->deleteSaveFile();
}

TEST_F(Level19Script, ThePileSentUpComesBackDownByItselfAfterItsWait)
{
	ASSERT_NE(build(), nullptr);
	auto* switcher = find<UpdownSwitcher>("PileUpdownSwitcher");
	auto* block = find<BigMovingBlock>("PileMovingBlock");
	ASSERT_NE(switcher, nullptr);
	ASSERT_NE(block, nullptr);
	EXPECT_EQ(block->state, BigMovingBlock::AtLower);
	switcher->switchUp();
	EXPECT_EQ(switcher->getState(), kSwitcherUp);
	int frame = 0;
	// Waiting for the arrival itself, and not for a fixed time, lets the wait at the top be
	// measured from the frame the block gets there.
	for (; frame < 60 * 10 && block->state != BigMovingBlock::AtUpper; ++frame)
		_frames.step();
	ASSERT_EQ(block->state, BigMovingBlock::AtUpper) << "the block reaches the top";
	// About five seconds at the top, then the switcher flips down and the block returns.
	_frames.stepSeconds(4.5f);
	// The two checks bracket the wait: still up after 4.5 seconds and down after 5.5, so the flip
	// must fall between them.
	EXPECT_EQ(switcher->getState(), kSwitcherUp);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(switcher->getState(), kSwitcherDown);
	// By now the block has to have left the top; it may still be on its way down.
	EXPECT_NE(block->state, BigMovingBlock::AtUpper);
}
