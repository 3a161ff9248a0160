/*
 * Builds the level 18 scene through the scripted fixture and checks how its doors, gates, bell,
 * spiders, switchers, trails and monster answer. The tests look objects up by scene name, call
 * their hooks or callbacks directly or step frames, and then read states, sounds and dialogs back.
 * Apart from the load test, they begin with arrive(), which plays past the door opening and the
 * first dialog. The trail test also starts a fake store before building the level, and TearDown
 * takes that store apart again.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderHandler.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "objects/doors/HouseDoor.h"
#include "objects/doors/SlowGates.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/receivers/Bell.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/switches/UpdownSwitcher.h"
#include "objects/triggers/DialogEventBody.h"
#include "objects/triggers/EventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"
#include "level/world/effects/CommonShaderEffectHelper.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace scriptedlevel;

namespace level18script
{
// These two numbers are compared with UpdownSwitcher::getState(): 2 is expected once the spare
// part is in, 3 once the wrench has been used.
constexpr int kSwitcherWait = 2;
constexpr int kSwitcherBrokenForever = 3;

// _store stays null unless a test calls startStore(), and TearDown uses that to decide whether
// there are store singletons to destroy.
class Level18Script : public ScriptedLevelFixture<Level18Logic>
{
protected:
	// The first argument is one less than the level's number: 17 goes with level18.xml.
	Level18Script() : ScriptedLevelFixture(17, "level18.xml", "lvl18.json") {}

	/// The level built and the hero out of the door, its first word closed.
	Level18Logic* arrive()
	{
		Level18Logic* logic = build();
		// A failed build comes back as null, so callers assert on the result before they touch the
		// scene.
		if (!logic)
			return nullptr;
		// The load test shows what these waits cover: after 6.6 seconds the first dialog is open,
		// and half a second after it is closed the controller mode has gone from 0 to 1.
		_frames.stepSeconds(6.6f);
		logic->closeDialog();
		_frames.stepSeconds(0.5f);
		return logic;
	}

	// Call this before unlocked(), which dereferences _store without a check. The fake client is
	// created before the manager's init() and first update run.
	void startStore()
	{
		_store = std::make_unique<FakeStoreClient>();
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}

	// The order matters: the managers are destroyed while the fake client still exists, and the
	// fixture's own teardown comes last. Resetting _store makes a later call skip the store
	// branch, which counts because the trail test calls TearDown itself and the test framework
	// calls it again at the end.
	void TearDown() override
	{
		if (_store)
		{
			_frames.runScene();
			_frames.step(2);
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			// The current input is set through a static call, so it is put back to the local one
			// rather than left to the next test.
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
			_store.reset();
		}
		ScriptedLevelFixture::TearDown();
	}

	// Tells whether the id was requested at least once since startStore(); the trail test counts
	// separately to rule out repeats.
	bool unlocked(const std::string& id) const
	{
		const auto& calls = _store->setAchievementCalls;
		return std::find(calls.begin(), calls.end(), id) != calls.end();
	}

	std::unique_ptr<FakeStoreClient> _store;
};
} // namespace level18script

using namespace level18script;

TEST_F(Level18Script, TheTownLoadsWithEveryObjectAndTheHeroStepsOutOfTheDoor)
{
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Comparing with an empty vector rather than testing for emptiness makes a failure print the
	// offending lines.
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LEVEL_18_MUSIC"), 1);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "no control while the door opens";
	ASSERT_NE(logic->getSleepingSpiderHandler(), nullptr);
	EXPECT_EQ(logic->getSleepingSpiderHandler()->getState(), SpiderHandler::Idle);
	EXPECT_EQ(logic->getPuzzleSpiderHandler()->getState(), SpiderHandler::Patrol);
	_frames.stepSeconds(6.6f);
	EXPECT_EQ(currentDialog(logic), "SNOW_TOWN_ENTER");
	logic->closeDialog();
	_frames.stepSeconds(0.5f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
}

TEST_F(Level18Script, UntouchedGatesButtonsAndBlocksKeepTheirStates)
{
	ASSERT_NE(arrive(), nullptr);
	// The three kinds of object expose their state differently, so each is wrapped in a callable
	// that yields an int and one loop can watch them all.
	std::vector<std::pair<std::string, std::function<int()>>> watched;
	for (const char* name : {"LeftGatesButton", "RightGatesButton", "HouseButton"})
	{
		auto* button = find<PrismaticButton>(name);
		ASSERT_NE(button, nullptr) << name;
		EXPECT_EQ(button->getState(), 1) << name << " rests released";
		watched.emplace_back(name, [button]() { return button->getState(); });
	}
	for (const char* name : {"LeftSlowGates", "RightSlowGates", "HouseSlowGates"})
	{
		auto* gates = find<SlowGates>(name);
		ASSERT_NE(gates, nullptr) << name;
		watched.emplace_back(name, [gates]() { return gates->getState(); });
	}
	for (const char* name : {"LeftMovingBlock", "RightMovingBlock"})
	{
		auto* block = find<BigMovingBlock>(name);
		ASSERT_NE(block, nullptr) << name;
		watched.emplace_back(name, [block]() { return block->state; });
	}
	std::vector<int> last;
	std::vector<int> changes(watched.size(), 0);
	for (const auto& entry : watched)
		last.push_back(entry.second());
	// Each change of a button or gate is heard: the gate screeches, the button clicks.
	const char* const heard[] = {"SLOW_GATES_SCREECH", "PRISMATIC_BUTTON_PUSH", "PRISMATIC_BUTTON_RELEASE"};
	// Sounds may already have played during arrival, so the counts are compared with these
	// starting values and not with zero.
	std::vector<int> heardBefore;
	for (const char* sound : heard)
		heardBefore.push_back(started(sound));
	// Twenty seconds with nobody near any of them.
	for (int frame = 0; frame < 60 * 20; ++frame)
	{
		_frames.step();
		for (size_t i = 0; i < watched.size(); ++i)
		{
			const int now = watched[i].second();
			// Changes are counted frame by frame, so a state that flips and returns is caught too:
			// 1, 2, 1 gives two changes although the last value equals the first.
			changes[i] += now != last[i] ? 1 : 0;
			last[i] = now;
		}
	}
	for (size_t i = 0; i < watched.size(); ++i)
		EXPECT_EQ(changes[i], 0) << watched[i].first << " changed state by itself";
	for (size_t i = 0; i < heardBefore.size(); ++i)
		EXPECT_EQ(started(heard[i]), heardBefore[i]) << heard[i] << " sounded with nobody near";
}

TEST_F(Level18Script, TheBellCallsEverySpiderOfTheTown)
{
	Level18Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* bell = find<Bell>("Bell");
	ASSERT_TRUE(bell && bell->onStruck);
	// The strike is called directly and no frame is stepped afterwards, so the markers and handler
	// states checked below must change within the call itself.
	bell->onStruck(nullptr);
	const b2Vec2 ringing = bell->getMainBody()->GetPosition();
	for (const char* name : {"SpiderAlarm", "SpiderAlarm2", "SpiderAwake", "SpiderPazzle"})
	{
		SCOPED_TRACE(name);
		auto* spider = find<Spider>(name);
		ASSERT_TRUE(spider && spider->getAlarmBarrier());
		const b2Vec2 alarm = spider->getAlarmBarrier()->body->GetPosition();
		EXPECT_LT((alarm - ringing).Length(), 0.01f) << "its alarm marker went to the bell";
	}
	EXPECT_EQ(logic->getAlarmSpiderHandler()->getState(), SpiderHandler::AlarmRun);
	EXPECT_EQ(logic->getPuzzleSpiderHandler()->getState(), SpiderHandler::AlarmRun);
}

TEST_F(Level18Script, TheWrenchBreaksTheLeftSwitcherForGoodAndItsBlockMovesByItself)
{
	Level18Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* switcher = find<UpdownSwitcher>("LeftUpdownSwitcher");
	auto* block = find<BigMovingBlock>("LeftMovingBlock");
	auto* wrench = find<InventoryObject>("Wrench");
	auto* part = find<InventoryObject>("UpdownSwitcherComponent");
	ASSERT_TRUE(switcher && block && wrench && part);

	// The spare part mends the broken switcher: it waits for the hero.
	EXPECT_TRUE(switcher->useItem(part));
	EXPECT_EQ(switcher->getState(), kSwitcherWait);
	EXPECT_TRUE(switcher->isItemUsed(part));
	// Taken before the wrench is used, as the reference for the movement check at the end.
	const float before = block->getJoint()->GetJointTranslation();

	switcher->useItem(wrench);
	EXPECT_EQ(switcher->getState(), kSwitcherBrokenForever);
	EXPECT_FALSE(switcher->isItemUsed(part)) << "the part fell out of the broken switcher";
	EXPECT_TRUE(block->automatic);
	// A second go with the wrench changes nothing.
	switcher->useItem(wrench);
	EXPECT_EQ(switcher->getState(), kSwitcherBrokenForever);

	bool moved = false;
	for (int i = 0; i < 60 * 10 && !moved; ++i)
	{
		_frames.step();
		// The distance counts in either direction: from 1.0, both 1.6 and 0.4 pass. The loop ends
		// at the first such frame, or after 600 frames with moved still false.
		moved = std::fabs(block->getJoint()->GetJointTranslation() - before) > 0.5f;
	}
	EXPECT_TRUE(moved) << "the block goes up and down by itself";
}

TEST_F(Level18Script, TheFirstTrailWinsItsAchievementAndShutsTheOtherOut)
{
	struct Case
	{
		const char* first;
		const char* second;
		const char* achievement;
		const char* other;
	};
	// Both orders are played, so neither trail can win merely by being a particular one of the
	// two.
	const Case cases[] = {
	    {"DarkAchiEventBody", "StrangeAchiEventBody", "LVL18_LEFT_WAY_DARK_TRAIL", "LVL18_RIGHT_WAY_STRANGE_TRAIL"},
	    {"StrangeAchiEventBody", "DarkAchiEventBody", "LVL18_RIGHT_WAY_STRANGE_TRAIL", "LVL18_LEFT_WAY_DARK_TRAIL"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.first);
		// Each case needs a fresh level and an empty list of achievement calls. The first pass
		// discards the fixture the framework set up, and the framework tears down the last one.
		TearDown();
		SetUp();
		startStore();
		Level18Logic* logic = arrive();
		ASSERT_NE(logic, nullptr);
		auto* first = find<EventBody>(c.first);
		auto* second = find<EventBody>(c.second);
		ASSERT_TRUE(first && second && first->enterHook && second->enterHook);
		first->enterHook();
		second->enterHook();
		// Entering the winning trail again must not request its achievement a second time; the
		// count of 1 below checks this.
		first->enterHook();
		EXPECT_FALSE(first->isActive());
		EXPECT_TRUE(second->isActive()) << "the other trail stays quiet but armed";
		// The flags must differ, which for two booleans means exactly one trail is taken.
		EXPECT_NE(logic->isDarkTrailTaken(), logic->isStrangeTrailTaken());
		EXPECT_TRUE(unlocked(c.achievement));
		EXPECT_FALSE(unlocked(c.other));
		EXPECT_EQ(std::count(_store->setAchievementCalls.begin(), _store->setAchievementCalls.end(), c.achievement), 1);
	}
}

TEST_F(Level18Script, TheHouseDoorSteersThePuzzleSpider)
{
	Level18Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* spider = find<Spider>("SpiderPazzle");
	auto* door = find<HouseDoor>("HouseDoor");
	ASSERT_TRUE(spider && door);
	SpiderBarrierInfo* barrier = spider->findAlarmAbortingBarrier("SpiderPuzzleAlarmAboortingBarrier2");
	ASSERT_NE(barrier, nullptr);

	// Its first arrival at the event body sends it round the planet, once.
	logic->onPuzzleSpiderArrived(spider->getMainBody());
	EXPECT_TRUE(logic->isSpiderPuzzleEventActive());
	EXPECT_EQ(spider->getMovementGroupName(), "Planet");

	door->moveToLowerLimit();
	// Waits up to 480 frames for door state 3. Running out does not fail here; the expectations
	// that follow judge the result.
	for (int i = 0; i < 60 * 8 && door->getState() != 3; ++i)
		_frames.step();
	EXPECT_EQ(spider->getMovementGroupName(), "HouseButton");
	EXPECT_FALSE(barrier->active);
	door->moveToUpperLimit();
	_frames.stepSeconds(6.0f);
	// The barrier is off with the door lowered and on again once it is raised, while the spider
	// keeps the group the lowering gave it.
	EXPECT_TRUE(barrier->active);
	EXPECT_EQ(spider->getMovementGroupName(), "HouseButton");
	// The first arrival set the group to "Planet", so a second one that still counted would show
	// by replacing "HouseButton".
	logic->onPuzzleSpiderArrived(spider->getMainBody());
	EXPECT_EQ(spider->getMovementGroupName(), "HouseButton") << "the arrival counts once";
}

TEST_F(Level18Script, TheSleepingSpiderWakesAtTheFirstTouchOnly)
{
	Level18Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* spider = find<Spider>("SpiderAwake");
	auto* touch = find<EventBody>("SpiderAwakeEventBody");
	ASSERT_TRUE(spider && touch && touch->enterHook);
	ASSERT_EQ(spider->getStateId(), 4) << "it sleeps until touched";
	touch->enterHook();
	EXPECT_NE(spider->getStateId(), 4);
	// The number of running handlers is noted after the first touch, so a second wake that started
	// another one would raise it.
	const size_t running = logic->getRunningHandlers().size();
	touch->enterHook();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "an awake spider is not woken twice";
	// The two waits bracket the delay: the handler is still idle after 1.9 seconds and no longer
	// idle after 2.1.
	_frames.stepSeconds(1.9f);
	EXPECT_EQ(logic->getSleepingSpiderHandler()->getState(), SpiderHandler::Idle);
	_frames.stepSeconds(0.2f);
	EXPECT_NE(logic->getSleepingSpiderHandler()->getState(), SpiderHandler::Idle) << "two seconds later it walks";
}

TEST_F(Level18Script, GroundHitsBlurTheViewAndTheSpiderSpeaksOnce)
{
	Level18Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	CommonShaderEffectHelper* shader = _world->getShaderEffectHelper();
	ASSERT_NE(shader, nullptr);
	using Parameter = CommonShaderEffectHelper::Parameter;
	auto* monster = find<ArmorMonster>("ArmorMonster1");
	ASSERT_TRUE(monster && monster->weakGroundHitCallback && monster->strongGroundHitCallback);
	// Read before any hit, because both later checks are relative to it: more than 10 above it
	// shortly after the weak hit, within 0.5 of it a second after the strong one.
	const float resting = shader->getValue(Parameter::Blur);
	monster->weakGroundHitCallback();
	_frames.stepSeconds(0.15f);
	EXPECT_GT(shader->getValue(Parameter::Blur), resting + 10.0f);
	// A strong hit while the weak one still blurs starts again from where the blur stands.
	monster->strongGroundHitCallback();
	_frames.stepSeconds(1.0f);
	EXPECT_NEAR(shader->getValue(Parameter::Blur), resting, 0.5f) << "the view clears again";

	auto* dialog = find<DialogEventBody>("SpiderDialogEventBody");
	ASSERT_TRUE(dialog && dialog->contactEndHook);
	EXPECT_TRUE(dialog->isActive());
	// The end of contact is called by hand with the dialog's own body; being inactive afterwards
	// is what keeps it from speaking again.
	dialog->contactEndHook(dialog);
	EXPECT_FALSE(dialog->isActive());
}
