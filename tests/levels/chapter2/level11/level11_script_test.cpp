/*
 * Checks the scripted behaviour of one level by building it, calling its objects directly (a blow
 * on the bell, a pull of the lever, a button's callback) and playing out measured time before
 * reading their states. The opening holds the player for 5.5 s and then saves, so tests that need
 * it over step 6.0 s first. A test that builds the level twice has to tear down the fixture or
 * drop the old entities in between. Object states are compared as bare numbers, so renumbering an
 * object's states means changing the expectations here too.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level11/Level11Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/doors/HouseDoor.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/draggables/MovablePusher.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/mechanisms/PrismaticCoffin.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/scenery/Chain.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/ActionEventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "support/FakeStoreClient.h"
#include "content/statistics/GameStatistics.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "player/inventory/InteractionInventoryObjectBehavior.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

using namespace scriptedlevel;

namespace level11script
{
class Level11Script : public ScriptedLevelFixture<Level11Logic>
{
protected:
	Level11Script() : ScriptedLevelFixture(10, "level11.xml", "lvl11.json") {}

	/// A player blow of that attack type on the bell, then the given time played out.
	void strike(int attackType, float seconds)
	{
		// A failed ASSERT leaves this helper alone, not the calling test, which goes on with the
		// failure recorded.
		auto* bell = find<Bell>("Bell");
		ASSERT_NE(bell, nullptr);
		PlayerAttackDamageInfo blow(nullptr, attackType, 1);
		blow.damage = 1.0f;
		// The bell must be back in state 1 before each blow, so the seconds given to one strike
		// also have to cover the bell's recovery before the next; the shortest wait used is 0.35
		// s.
		ASSERT_EQ(bell->getState(), 1) << "the bell waits for the blow";
		bell->takeDamage(&blow);
		_frames.stepSeconds(seconds);
	}

	static bool allOpened(const AttackEyeLockGateOpener* opener)
	{
		// all_of is true for an empty range, so an opener without eyes is ruled out first and
		// counts as not open. State 3 is the open eye.
		const auto& eyes = opener->getEyeLocks();
		return !eyes.empty() &&
		       std::all_of(eyes.begin(), eyes.end(), [](const EyeLock* eye) { return eye->getState() == 3; });
	}
};
} // namespace level11script

using level11script::Level11Script;

TEST_F(Level11Script, TheOpeningHoldsThePlayer5Point5SecondsSavesAndPutsOutItsThreeCandles)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The scene has to build without a bad line in the log before any of the timing below means
	// much.
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LEVEL_10_MUSIC"), 1) << "level 11 plays level 10's music";
	ASSERT_NE(logic->getTestBox(), nullptr);
	EXPECT_TRUE(logic->getTestBox()->doDamage);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	// The steps bracket each moment closely: 3.4 s is just before the bones break at 3.5 s, and
	// 0.2 s more makes 3.6 s, just after.
	_frames.stepSeconds(3.4f);
	EXPECT_EQ(find<Act2Bones>("Act2Bones")->getState(), 0) << "the bones hold until 3.5 s";
	_frames.stepSeconds(0.2f);
	EXPECT_NE(find<Act2Bones>("Act2Bones")->getState(), 0) << "the bones break at 3.5 s";
	// 3.6 + 1.8 = 5.4 s: the player is still held (mode 0) and nothing is saved yet. The next 0.2
	// s makes 5.6 s, past the end at 5.5 s.
	_frames.stepSeconds(1.8f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_FALSE(logic->getStateStorage()->fileExists());
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	// The write may still be under way when the frame ends, so it is waited for before the file is
	// looked for.
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the end of the opening is saved";
	WorldContent* content = _world->getWorldContent();
	for (int id : {12, 17, 22221})
	{
		auto* candle = dynamic_cast<Candle*>(content->findObjectByTypeAndId(id, "Candle"));
		// The cast gives null both for an id that is not in the scene and for an object of another
		// type, so a renumbered candle fails here with its id.
		ASSERT_NE(candle, nullptr) << id;
		EXPECT_NE(candle->getState(), 1) << "candle " << id << " went out";
	}
}

// The gate wants both rows open at once: weak blows (0, 1, 4, 5) feed the weak row, the others
// the strong row. Each case plays its blows with the time after each.
TEST_F(Level11Script, TheGateOpensOnlyWhileBothRowsAreOpenTogether)
{
	struct Case
	{
		const char* name;
		// The attack type of each blow, then the seconds played after it.
		std::vector<std::pair<int, float>> blows;
		bool gateOpens;
	};
	// The waits probe the time an eye stays open. A second row struck 0.35 s after the first comes
	// too early and at 2.5 s too late, while 0.8 s falls inside. For example {0, 0.8}, {3, 1.0}
	// opens the weak row, strikes the strong row while the weak eye is open, and the gate opens
	// within the last second.
	const std::vector<Case> cases = {
	    {"the same weak blow twice counts once", {{0, 0.5f}, {0, 0.5f}}, false},
	    {"the weak row alone falls shut", {{0, 2.5f}}, false},
	    {"weak row, then the strong row while its eye is open", {{0, 0.8f}, {3, 1.0f}}, true},
	    {"weak row, then the strong row while its eye still opens", {{1, 0.35f}, {2, 1.0f}}, false},
	    {"strong row first, then the weak row while its eye is open", {{6, 0.8f}, {4, 1.0f}}, true},
	    {"the strong row too late for the weak row", {{5, 2.5f}, {2, 1.0f}}, false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The framework has already run SetUp for this test and will run TearDown after it, so
		// each case tears down first and sets up again, which keeps the two paired and gives every
		// case a fresh world.
		TearDown();
		SetUp();
		Level11Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		// With one eye in each row, a single blow of the right kind fills the row; more eyes would
		// make the cases above too short.
		ASSERT_EQ(logic->getWeakOpener()->getEyeLocks().size(), 1u);
		ASSERT_EQ(logic->getStrongOpener()->getEyeLocks().size(), 1u);
		_frames.stepSeconds(6.0f);
		for (const auto& blow : c.blows)
			strike(blow.first, blow.second);
		// Picks out the case that repeats one blow, {0, 0}: its second blow of type 0 must leave
		// the count at 1.
		if (c.blows.size() == 2 && c.blows[0].first == c.blows[1].first)
		{
			EXPECT_EQ(logic->getWeakOpener()->getHitCount(), 1u);
		}
		// Gate states from 4 up count as open. Comparing with the expected flag checks both ways,
		// so a gate that opens when it should not fails too.
		EXPECT_EQ(find<Gate>("FourthGate")->getState() >= 4, c.gateOpens);
		EXPECT_EQ(logic->getWeakOpener()->isOpened() && logic->getStrongOpener()->isOpened(), c.gateOpens);
		if (!c.gateOpens)
		{
			// Gives the weak row time to fall shut. In the case that strikes the strong row 2.5 s
			// after the weak one, the weak eye has had 2.5 + 1.0 + 2.5 = 6.0 s since its blow.
			_frames.stepSeconds(2.5f);
			EXPECT_FALSE(allOpened(logic->getWeakOpener())) << "the eyes close again";
		}
	}
}

TEST_F(Level11Script, OnePullOfTheLeverGivesOnePushAndTheLeverSpringsBackWhenThePusherRests)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lever = find<Lever>("Lever");
	auto* pusher = find<MovablePusher>("MovablePusher");
	ASSERT_TRUE(lever && pusher);
	_frames.stepSeconds(6.0f);
	// The lever's off state is 3 and its on state 1; the pusher rests in piston state 2.
	EXPECT_EQ(lever->getState(), 3);
	ASSERT_EQ(pusher->getPistonState(), 2);

	lever->performAction();
	_frames.stepSeconds(0.8f);
	EXPECT_EQ(lever->getState(), 1) << "on";
	EXPECT_NE(pusher->getPistonState(), 2) << "the pusher is under way";
	EXPECT_EQ(started("MOVABLE_PUSHER_PUSH"), 1);
	// Pulled again in mid-push. The push sound still counts 1 after the cycle ends, so this pull
	// is neither obeyed at once nor kept for later.
	lever->performAction();
	_frames.step();
	EXPECT_EQ(lever->getState(), 1) << "the lever does nothing while the pusher moves";

	// The count bounds the wait to 600 frames, so a pusher that never returns fails the check
	// after the loop instead of hanging the run.
	int frames = 0;
	while (pusher->getPistonState() != 2 && frames++ < 600)
		_frames.step();
	ASSERT_EQ(pusher->getPistonState(), 2) << "pushed out and pulled back";
	// The lever springs back after the pusher has come to rest, so it is given a second more
	// before its state is read.
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(lever->getState(), 3) << "the lever went back off by itself";
	EXPECT_EQ(started("MOVABLE_PUSHER_PUSH"), 1);

	lever->performAction();
	_frames.stepSeconds(0.8f);
	EXPECT_EQ(started("MOVABLE_PUSHER_PUSH"), 2) << "at rest the lever starts the next cycle";
}

TEST_F(Level11Script, OnlyASpriteItemCutsTheChainAndASecondCutFindsNothingLeft)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* chain = find<Chain>("ChainToCut");
	auto* spot = find<ActionEventBody>("ChainActionEventBody");
	auto* scissors = find<SpriteInventoryObject>("Scissors");
	ASSERT_TRUE(chain && spot && scissors);
	// The qualified name picks the behaviour member that belongs to the InteractionInventoryObject
	// base.
	ASSERT_TRUE(spot->InteractionInventoryObject::behaviour);
	// The first half of the joint info is the joint itself: non-null while the chain hangs, null
	// once it is cut.
	ASSERT_NE(chain->getJointInfo("CutChainJoint").first, nullptr);

	// The caller owns the state that cutChain returns, so it is held in a unique_ptr. Without an
	// item the answer is kStop and the joint stays.
	std::unique_ptr<InteractionActionState> refused(logic->cutChain(nullptr));
	EXPECT_EQ(refused->state, InteractionActionState::kStop);
	EXPECT_NE(chain->getJointInfo("CutChainJoint").first, nullptr) << "the chain still hangs";

	// Goes through the spot's behaviour rather than cutChain, which also proves that the level has
	// tied the spot to the cut.
	spot->InteractionInventoryObject::behaviour->onUse(spot, scissors);
	EXPECT_EQ(chain->getJointInfo("CutChainJoint").first, nullptr) << "the scissors cut it";
	// A cut with the joint already gone still answers kGoOn, unlike the refusal above: a sprite
	// item is accepted whether or not anything is left to cut.
	std::unique_ptr<InteractionActionState> again(logic->cutChain(scissors));
	EXPECT_EQ(again->state, InteractionActionState::kGoOn) << "done, with nothing left to cut";
	_frames.stepSeconds(1.0f);
}

TEST_F(Level11Script, TheButtonsHoldTheCoffinOpenAndTheHouseDoorDown)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* coffinButton = find<PrismaticButton>("CoffinButton");
	auto* doorButton = find<PrismaticButton>("MovePlatformButton");
	auto* coffin = find<PrismaticCoffin>("Coffin");
	auto* door = find<HouseDoor>("HouseDoor");
	ASSERT_TRUE(coffinButton && doorButton && coffin && door);
	ASSERT_TRUE(coffinButton->onPushed && coffinButton->onReleased && doorButton->onPushed && doorButton->onReleased);

	// The callbacks are called by hand, so this checks what the level ties to the buttons and not
	// how a button senses weight.
	coffinButton->onPushed(coffinButton);
	doorButton->onPushed(doorButton);
	_frames.stepSeconds(0.1f);
	// After 0.1 s the coffin may still be moving or have arrived, so a range is accepted: 0 and 1
	// on the opening side, 2 and up on the closing side.
	EXPECT_LE(coffin->getState(), 1) << "opening or open";
	EXPECT_EQ(door->getState(), 1) << "moving down";
	coffinButton->onReleased(coffinButton);
	doorButton->onReleased(doorButton);
	_frames.stepSeconds(0.1f);
	EXPECT_GE(coffin->getState(), 2) << "closing or closed";
	EXPECT_EQ(door->getState() == 0 || door->getState() == 2, true) << "back up";
}

// The fault mended: a sunken floor button used to be made at the bottom of its rail, read pushed
// and reported a release in its first frames as its motor lifted it. It rests raised from the start.
TEST_F(Level11Script, TheSunkenButtonsReadReleasedFromTheirFirstStepAndReportNothingUntouched)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (const char* name : {"CoffinButton", "MovePlatformButton"})
	{
		auto* button = find<PrismaticButton>(name);
		ASSERT_NE(button, nullptr) << name;
		// Read before any frame is stepped, so a button that is lifted into place by its motor
		// would be caught here.
		EXPECT_EQ(button->getState(), 1) << name << " reads released when built";
		int reports = 0;
		button->onPushed = [&reports](PrismaticButton*) { ++reports; };
		button->onReleased = [&reports](PrismaticButton*) { ++reports; };
		for (int frame = 0; frame < 60; ++frame)
			_frames.step();
		EXPECT_EQ(reports, 0) << name << " reports nothing while no one stands on it";
		EXPECT_EQ(button->getState(), 1) << name;
	}
}

TEST_F(Level11Script, FlowersOnTheGraveUnlockTheAchievementAddKarmaOnceAndSaveEachTime)
{
	// Declared first, the fake store outlives the Steam managers, which are destroyed at the end
	// of the test.
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	// Karma is kept in a singleton and a tag counts once, so a tag left by an earlier test would
	// hide the gain expected here.
	GameStatistics::getInstance()->reset();
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* grave = find<FloverGrave>("FloverGrave");
	ASSERT_NE(grave, nullptr);
	// Lets the opening's own save happen and finish first; written later, it could bring the file
	// back after removeFile and pass for the save of the flowers.
	_frames.stepSeconds(6.0f);
	logic->getStateStorage()->waitForWrites();
	const int karma = GameStatistics::getInstance()->getKarma();

	// With the file gone, finding it again proves a new save.
	logic->getStateStorage()->removeFile();
	grave->setFlovers();
	logic->getStateStorage()->waitForWrites();
	const auto& calls = store.setAchievementCalls;
	EXPECT_EQ(std::count(calls.begin(), calls.end(), "LVL11_GRAVE_FLOWERS"), 1);
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma + 1);
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "laying the flowers saves";

	// Laid again (a grave restored with flowers on a checkpoint reload does the same).
	logic->getStateStorage()->removeFile();
	// The second laying has to save again while karma stays at one above the starting value.
	grave->setFlovers();
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "saved again";
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma + 1) << "the tag counts once";

	// These singletons outlive a test, so they are destroyed and the local Steam input is made
	// current again for the tests that follow.
	GameStatistics::destroyInstance();
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(Level11Script, TheWaitingChurchRingsGreetsAndDarkensAndTheLiftCarriesTheHeroToLevel12)
{
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(6.0f);
	auto* church = find<Church>("Church");
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_TRUE(church && lift);
	// The action is tried first while the bells ring, which must open no dialog, and then after
	// setWait, where the same call rings and greets.
	church->ringBells();
	church->performAction();
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "") << "a ringing church does nothing";
	church->setWait();
	church->performAction();
	_frames.step();
	EXPECT_TRUE(church->isRinging()) << "the bells come first";
	EXPECT_EQ(currentDialog(logic), "HELLO_WORLD");
	// Closing the greeting is what takes control away; two frames are stepped before the mode is
	// read.
	logic->closeDialog();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "no control for the ride";

	ASSERT_TRUE(lift->grabCallback);
	// Stands in for the hero taking hold of the lift, and 8 s cover the ride that completes the
	// level.
	lift->grabCallback();
	_frames.stepSeconds(8.0f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	// Completing this level must also open the next one in the level list.
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level12");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level11Script, OpenerKeysCountFromZeroEachTimeTheLevelIsBuilt)
{
	for (int run = 0; run < 2; ++run)
	{
		SCOPED_TRACE(run);
		// The first run uses the world the framework has set up; the second needs a new one. If
		// the counter ran on between builds, the second run would read 2 and 3 instead of 0 and 1.
		if (run == 1)
		{
			TearDown();
			SetUp();
		}
		Level11Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		EXPECT_EQ(logic->getWeakOpener()->getStateKey(), "HandlerEyeLockGateOpener0");
		EXPECT_EQ(logic->getStrongOpener()->getStateKey(), "HandlerEyeLockGateOpener1");
	}
}

TEST_F(Level11Script, MissingPuzzleObjectsSkipTheirStepsWithOneLineEach)
{
	// The generated scene with several named objects under other names.
	std::string text = engine::FileUtils::getInstance()->getStringFromFile("level_data/lvl11.json");
	// The closing quote in the last entry limits the match to names that end there, so longer
	// names with the same beginning keep theirs.
	const std::vector<std::string> names = {"ChainActionEventBody", "CoffinButton", "FourthGate", "TestBox",
	                                        "Act2Crash", "MovablePusher\""};
	// Four letters are swapped for four, so "TestBox" becomes "LostBox" and "FourthGate" becomes
	// "LostthGate". The text keeps its length, and the search goes on from the next character.
	for (const std::string& name : names)
		for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
			text.replace(at, 4, "Lost");
	const char* home = std::getenv("QUILLMOOR_HOME");
	const std::string path = std::string(home ? home : "/tmp") + "/lvl11_without_puzzles.json";
	// The unnamed stream is closed at the end of this statement, so the whole text is written
	// before build reads the path.
	std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

	Level11Logic* logic = build(path);
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(5.6f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "the opening runs without its burst";
	const std::string log = logSinceBuild();
	// The pusher is not in this list; its absence is checked below through the lever, which stays
	// in state 3.
	for (const char* name : {"ChainActionEventBody", "CoffinButton", "FourthGate", "TestBox", "Act2Crash"})
	{
		// The crash is a particle set; the rest are plain objects.
		const std::string line =
			std::string("Level11Logic ") + (std::string(name) == "Act2Crash" ? "particles " : "object ") + name;
		// Must hold before the next check: with npos, the second search would start at npos + 1,
		// which is 0, and look through the whole log.
		ASSERT_NE(log.find(line), std::string::npos) << name;
		EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << name << ": one line";
	}
	// The lever's pusher is gone: the lever refuses.
	auto* lever = find<Lever>("Lever");
	ASSERT_NE(lever, nullptr);
	lever->performAction();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(lever->getState(), 3);
	auto* bell = find<Bell>("Bell");
	ASSERT_NE(bell, nullptr);
	PlayerAttackDamageInfo blow(nullptr, 0, 1);
	blow.damage = 1.0f;
	// Struck directly, without the ready check of strike. Type 0 belongs to the weak row, whose
	// count must reach 1 although there is no gate to open.
	bell->takeDamage(&blow);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(logic->getWeakOpener()->getHitCount(), 1u) << "the rows still count without their gate";
}

TEST_F(Level11Script, AContinueKeepsTheFlowersTheItemsAndTheOpenGateButRunsTheOpeningAgain)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level11Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(6.0f);
	// A weak blow, then a strong one 0.8 s later while the weak eye is open, which opens the gate
	// before the save.
	strike(0, 0.8f);
	strike(2, 1.5f);
	ASSERT_GE(find<Gate>("FourthGate")->getState(), 4);
	// Laying the flowers saves the level, so the state file holds the open gate and the flowers
	// together.
	find<FloverGrave>("FloverGrave")->setFlovers();
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(logic->getStateStorage()->fileExists());
	// Taken after the flowers' unlock, so any further call during the restore would show as a
	// larger count.
	const size_t unlocks = store.setAchievementCalls.size();

	// The level again from its state file, as a continue starts it.
	_frames.runScene();
	_frames.step(2);
	// Drops the first build's entities, so that the objects found from here on belong to the
	// second build. The old logic pointer is not used past this point.
	EntityManager::destroyInstance();
	Level11Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(find<FloverGrave>("FloverGrave")->getState(), 2) << "the flowers stay on the grave";
	EXPECT_EQ(store.setAchievementCalls.size(), unlocks) << "restored without the flowers' reward";
	EXPECT_EQ(again->getDefaultControllerListener()->mode, 0) << "the opening runs again";
	EXPECT_TRUE(again->getWeakOpener()->isOpened()) << "the opener comes back as it was saved";
	// 2.0 s and then 4.0 s make 6.0 s, past the opening's 5.5 s: the gate is checked while the
	// player is still held, the control after it.
	_frames.stepSeconds(2.0f);
	EXPECT_GE(find<Gate>("FourthGate")->getState(), 4) << "the gate stays open";
	_frames.stepSeconds(4.0f);
	EXPECT_EQ(again->getDefaultControllerListener()->mode, 1);

	// The scene is replaced while the Steam managers and the fake store still exist; they are
	// taken down after it.
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}
