/*
 * Tests level 15 by building it, firing its hooks by hand (a headless's death, the end of the
 * hero's death, the gate event) and stepping frames to see what follows. Who dies on which altar
 * decides the achievements, music, gates and crosses, so the helpers first lay a body on an altar
 * and then fire the hook, which judges the death by where the body lies. Tests that reload or
 * continue the level save first and wait for the write. The fake store lives as long as the
 * fixture, while the store and statistics singletons are dropped at each tear-down.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "app/state/GameSettings.h"
#include "level/world/HardcoreHeartsView.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "creatures/headless/Headless.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestHandler.h"
#include "creatures/priest/PriestResurrectHandler.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level15/Level15Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/receivers/Altar.h"
#include "objects/receivers/Cross.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/EventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"
#include "content/statistics/GameStatistics.h"
#include "app/state/ObjectState.h"

#include <box2d/box2d.h>

#include <algorithm>

using namespace scriptedlevel;

namespace level15script
{
class Level15Script : public ScriptedLevelFixture<Level15Logic>
{
protected:
	// The level index counts from zero, so level 15 is 14.
	Level15Script() : ScriptedLevelFixture(14, "level15.xml", "lvl15.json") {}

	// Also called by hand, followed by SetUp(), in the tests that loop over several levels, so it
	// has to leave nothing behind that a second SetUp() would trip over. The fixture goes first,
	// while the singletons still exist; dropping them afterwards keeps karma and store state out
	// of the next test.
	void TearDown() override
	{
		ScriptedLevelFixture::TearDown();
		GameStatistics::destroyInstance();
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	}

	// Starts the store with the given achievements already held; the tests call it before build().
	void startStore(const std::vector<std::string>& achieved = {})
	{
		// Both ids are written, held or not, so a value left in _store by an earlier case is
		// overwritten.
		for (const char* id : {"LVL15_VICTIM", "LVL15_SACRIFICE"})
			_store.achievements[id] = std::find(achieved.begin(), achieved.end(), id) != achieved.end();
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}

	// Counts the calls that set the achievement, not whether it is held: one held from the start
	// gives 0, and one granted twice gives 2.
	int unlocked(const std::string& id) const
	{
		return static_cast<int>(std::count(_store.setAchievementCalls.begin(), _store.setAchievementCalls.end(), id));
	}

	/// The fourth altar's own headless sits on it: moved off to the priest, so that the deaths
	/// there are the ones a test hands the altar.
	void clearFourthAltar()
	{
		auto* guard = find<Headless>("Headless4");
		auto* priest = find<Priest>("Priest");
		// A failed ASSERT returns from this helper alone; the failure is recorded, but the calling
		// test runs on.
		ASSERT_TRUE(guard && guard->getMainBody() && priest && priest->getMainBody());
		guard->getMainBody()->SetTransform(priest->getMainBody()->GetPosition(), 0.0f);
	}

	/// Puts the body onto the named altar, at rest.
	void placeOn(b2Body* body, const std::string& altar)
	{
		auto* found = find<Altar>(altar);
		ASSERT_TRUE(found && found->getMainBody() && body);
		body->SetTransform(found->getMainBody()->GetPosition(), found->getMainBody()->GetAngle());
		// SetTransform leaves the velocity as it was, so a moving body would slide off the altar
		// in the next step.
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	}

	/// An offering by the named headless on its altar: the kill hook runs where it lies.
	void offerHeadless(Level15Logic* logic, const std::string& headless, const std::string& altar)
	{
		auto* victim = find<Headless>(headless);
		ASSERT_NE(victim, nullptr);
		placeOn(victim->getMainBody(), altar);
		// Checks the placement with the level's own test, so a body that misses the altar fails
		// here and not later as a wrong achievement or gate.
		ASSERT_TRUE(Level15Logic::liesOn(find<Altar>(altar), victim->getMainBody()));
		ASSERT_TRUE(victim->onDeath);
		victim->onDeath();
		(void)logic;
	}

	/// The hero's death ends on the named altar.
	void offerHero(Level15Logic* logic, const std::string& altar)
	{
		// No blow is dealt: the hook is entered where the hero's death has already played out, so
		// he must lie on the altar before the call.
		placeOn(logic->getPlayer()->getMainBody(), altar);
		logic->onPlayerDeathEnd();
	}

	/// Lets an altar's ghost play out into its activation.
	void settle() { _frames.stepSeconds(4.0f); }

	// A member of the fixture, so a TearDown() and SetUp() by hand do not empty it.
	FakeStoreClient _store;
};

TEST_F(Level15Script, TheLevelLoadsCleanlyAndTheChoirRisesAloneOverTwoSeconds)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LEVEL_10_MUSIC"), 1);
	_frames.stepSeconds(1.0f);
	EXPECT_NEAR(logic->getChoirValue(), 0.5f, 0.03f);
	// 2.05 s in all, just past the two-second rise, so the value must have stopped at exactly 1.
	_frames.stepSeconds(1.05f);
	EXPECT_FLOAT_EQ(logic->getChoirValue(), 1.0f);
	EXPECT_FLOAT_EQ(logic->getBossValue(), 0.0f);
	for (const char* gate : {"Gate1", "Gate3"})
		EXPECT_EQ(find<Gate>(gate)->getState(), 0) << gate;
	EXPECT_EQ(find<PlayerPlatform>("Platform1")->getState(), 3) << "swung back to its start";
	EXPECT_EQ(find<PlayerPlatform>("Platform2")->getState(), 2) << "swung to its end";
}

TEST_F(Level15Script, TwoHeadlessOfferingsGrantSacrificeAndTwoOfTheHerosGrantVictimButAMixGrantsNeither)
{
	// Who dies on the first and third altars, which achievements are held beforehand, and how
	// often each is then expected to be set.
	struct Case
	{
		bool firstByHeadless;
		bool thirdByHeadless;
		std::vector<std::string> heldBefore;
		int sacrifice;
		int victim;
	};
	// The last two rows repeat the first two with the opposite achievement already held: that
	// alone turns the expected 1 into 0.
	const Case cases[] = {
	    {true, true, {}, 1, 0},
	    {false, false, {}, 0, 1},
	    {true, false, {}, 0, 0},
	    {false, true, {}, 0, 0},
	    {true, true, {"LVL15_VICTIM"}, 0, 0},
	    {false, false, {"LVL15_SACRIFICE"}, 0, 0},
	};
	for (const Case& c : cases)
	{
		// Names the failing row by its digits: two headless offerings with one achievement held
		// print 111.
		SCOPED_TRACE(std::to_string(c.firstByHeadless) + std::to_string(c.thirdByHeadless) +
		             std::to_string(c.heldBefore.size()));
		// Gives each row a level of its own. The first pass tears down what the framework set up,
		// and the framework tears down the last.
		TearDown();
		SetUp();
		_store.setAchievementCalls.clear();
		startStore(c.heldBefore);
		Level15Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		_frames.stepSeconds(4.0f);
		if (c.firstByHeadless)
			offerHeadless(logic, "Headless1", "Altar1");
		else
			offerHero(logic, "Altar1");
		EXPECT_EQ(find<Altar>("Altar1")->getState(), 0) << "the ghost shows";
		EXPECT_EQ(unlocked("LVL15_SACRIFICE") + unlocked("LVL15_VICTIM"), 0) << "the first altar decides nothing";
		EXPECT_EQ(logic->getMusicConfig(), 1);
		if (c.thirdByHeadless)
			offerHeadless(logic, "Headless3", "Altar3");
		else
			offerHero(logic, "Altar3");
		// No frame is stepped after the second offering, so the achievement has to be set within
		// the hook itself.
		EXPECT_EQ(unlocked("LVL15_SACRIFICE"), c.sacrifice);
		EXPECT_EQ(unlocked("LVL15_VICTIM"), c.victim);
	}
}

TEST_F(Level15Script, AnOfferedHeadlessStaysDeadAndItsAltarDropsTheGuillotineThatOpensTheGate)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	offerHeadless(logic, "Headless1", "Altar1");
	EXPECT_FALSE(find<Headless>("Headless1")->resurrectable);
	EXPECT_TRUE(find<Headless>("Headless2")->resurrectable);
	settle();
	// Altar states as these tests see them: 1 waits, 0 shows the ghost, 2 is activated.
	EXPECT_EQ(find<Altar>("Altar1")->getState(), 2);
	_frames.stepSeconds(4.0f);
	EXPECT_GE(find<Gate>("Gate1")->getState(), 4) << "the fallen guillotine opened the gate";
	// A kill away from the altar changes nothing.
	offerHeadless(logic, "Headless3", "Altar1");
	// Headless3 lay on Altar1 when it was killed, so its own altar still waits.
	EXPECT_EQ(find<Altar>("Altar3")->getState(), 1);
}

TEST_F(Level15Script, TheThirdDeathOnTheFourthAltarOpensGate4AndTheCrossesShowItAfterTheReload)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	clearFourthAltar();
	_frames.stepSeconds(4.0f);
	// The deaths below end in a reload, which needs a finished save to come back to.
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	for (int death = 1; death <= 3; ++death)
	{
		// Each round takes 6.1 s: 2.9 s and 0.2 s on either side of the 3.0 s hand-on, then 3 s
		// for the reload. The logic pointer stays in use across the reloads, and so its count of
		// filled crosses can climb from 1 to 3.
		SCOPED_TRACE(death);
		offerHero(logic, "Altar4");
		EXPECT_EQ(logic->getCrossesFilled(), death);
		EXPECT_FALSE(logic->isHeartLossEnabled()) << "a death on the altar costs no heart";
		if (death == 3)
		{
			EXPECT_GE(find<Gate>("Gate4")->getState(), 4) << "opens at once";
			EXPECT_EQ(logic->getMusicConfig(), 2);
			EXPECT_EQ(find<Cross>("Cross3")->getState(), 0) << "the crosses change only at the reload";
		}
		const uint16_t deaths = logic->getDeathCount();
		_frames.stepSeconds(2.9f);
		EXPECT_EQ(logic->getDeathCount(), deaths);
		_frames.stepSeconds(0.2f);
		EXPECT_EQ(logic->getDeathCount(), deaths + 1) << "handed on 3.0 s later";
		_frames.stepSeconds(3.0f);
	}
	// Each filled cross ends in the state of its own number.
	EXPECT_EQ(find<Cross>("Cross1")->getState(), 1);
	EXPECT_EQ(find<Cross>("Cross2")->getState(), 2);
	EXPECT_EQ(find<Cross>("Cross3")->getState(), 3);
	EXPECT_EQ(find<Altar>("Altar4")->getState(), 2) << "the fourth altar takes no more";
	EXPECT_EQ(find<Gate>("Gate4")->getState(), 5);
}

TEST_F(Level15Script, ADeathOnAWaitingFourthAltarWithGate4OpenIsHandedOn)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	clearFourthAltar();
	_frames.stepSeconds(4.0f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	// Opens the gate without any cross being filled, a state the three deaths would not produce.
	// The altar still waits, so the death counts as one on it and must be handed on all the same,
	// or the hero would stay dead.
	find<Gate>("Gate4")->setOpened();
	const uint16_t deaths = logic->getDeathCount();
	offerHero(logic, "Altar4");
	EXPECT_EQ(logic->getCrossesFilled(), 0) << "no cross for an open gate";
	_frames.stepSeconds(3.2f);
	EXPECT_EQ(logic->getDeathCount(), deaths + 1) << "the death goes on to the checkpoint";
}

TEST_F(Level15Script, ADeathAwayFromTheAltarsGoesOnAtOnce)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	clearFourthAltar();
	_frames.stepSeconds(4.0f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	const uint16_t deaths = logic->getDeathCount();
	// No frame is stepped before the count is read: away from the altars there is no 3 s wait.
	logic->onPlayerDeathEnd();
	EXPECT_EQ(logic->getDeathCount(), deaths + 1);
}

TEST_F(Level15Script, ThePriestSwitchesFromRaisingToFightingOneSecondAfterTheGateEventOnce)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* trigger = find<EventBody>("EnterGateEvent");
	ASSERT_TRUE(trigger && trigger->enterHook);
	ASSERT_TRUE(logic->getPriestHandler() && logic->getPriestResurrectHandler());
	auto running = [logic](LogicHandler* handler) {
		const auto& handlers = logic->getRunningHandlers();
		return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
	};
	EXPECT_TRUE(running(logic->getPriestResurrectHandler()));
	EXPECT_FALSE(running(logic->getPriestHandler()));
	trigger->enterHook();
	// The second call stands for the hero entering again; it must neither restart the delay nor
	// switch twice.
	trigger->enterHook();
	EXPECT_FALSE(trigger->isActive());
	EXPECT_EQ(logic->getMusicConfig(), 3);
	// 0.95 s and then 0.1 s more bracket the one-second delay: the raising handler still runs at
	// 0.95 s and the fighting one has replaced it at 1.05 s.
	_frames.stepSeconds(0.95f);
	EXPECT_TRUE(running(logic->getPriestResurrectHandler()));
	EXPECT_FALSE(running(logic->getPriestHandler()));
	_frames.stepSeconds(0.1f);
	EXPECT_FALSE(running(logic->getPriestResurrectHandler()));
	EXPECT_TRUE(running(logic->getPriestHandler()));
	_frames.stepSeconds(2.0f);
	EXPECT_FLOAT_EQ(logic->getBossValue(), 1.0f);
}

TEST_F(Level15Script, TheLoadTakesTheMusicFromTheAltarsAndNotFromTheSavedNumber)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	find<Altar>("Altar1")->activate();
	find<Altar>("Altar4")->activate();
	Json::Value saved(Json::objectValue);
	// A number that contradicts the altars, so a load that trusted it would give 0.
	saved["MusicConfig"] = 0;
	ObjectState state(saved, &logic->getStateKey());
	EXPECT_TRUE(logic->load(&state));
	// An offering on Altar1 gives 1 in the tests above, and the opening of Gate4 gives 2; here the
	// activated Altar4 brings the 2, although the load then sets that altar waiting again.
	EXPECT_EQ(logic->getMusicConfig(), 2);
	EXPECT_EQ(find<Altar>("Altar4")->getState(), 1) << "no crosses filled: the fourth altar waits again";
}

TEST_F(Level15Script, TheButtonHoldsGate2OpenAndTheChurchEndGivesTheAltarKarmaOnce)
{
	startStore();
	GameStatistics::getInstance()->reset();
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* button = find<PrismaticButton>("Gate2Button");
	auto* gate = find<Gate>("Gate2");
	ASSERT_TRUE(button && gate && button->onPushed && button->onReleased);
	button->onPushed(button);
	EXPECT_GE(gate->getState(), 4);
	button->onReleased(button);
	EXPECT_LE(gate->getState(), 1);

	_frames.stepSeconds(4.0f);
	// Read just before the church's end, so the check measures the change and not the total.
	const int karma = GameStatistics::getInstance()->getKarma();
	auto* church = find<Church>("Church");
	church->setWait();
	church->performAction();
	_frames.step(2);
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma - 2) << "both altars without a headless";
	EXPECT_TRUE(church->isRinging());
	EXPECT_EQ(currentDialog(logic), "HELLO_WORLD");
	logic->closeDialog();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	// Stands in for the hero grabbing the lift, which ends the level; the six seconds let the
	// ending play out and open the next level.
	find<SpineLift>("SpineLift")->grabCallback();
	_frames.stepSeconds(6.0f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level16");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level15Script, AContinueStartsTheCrossesEmptyAgainAndKeepsAUsedGateEventOff)
{
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	clearFourthAltar();
	_frames.stepSeconds(4.0f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	offerHero(logic, "Altar4");
	_frames.stepSeconds(6.0f);
	ASSERT_EQ(find<Cross>("Cross1")->getState(), 1) << "the reload showed the first cross";
	find<EventBody>("EnterGateEvent")->enterHook();
	// Longer than the one-second delay, so the save that follows holds a level in which the priest
	// has already switched.
	_frames.stepSeconds(1.5f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	// Leaves the running level and drops its entities, so the second build can take its state from
	// the save alone. The old logic pointer is not used after this.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level15Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(again->getCrossesFilled(), 0) << "the count lives only in the running level";
	EXPECT_EQ(find<Cross>("Cross1")->getState(), 0);
	EXPECT_FALSE(find<EventBody>("EnterGateEvent")->isActive()) << "a used gate event stays off";
	EXPECT_EQ(find<Gate>("Gate1")->getState(), 0) << "the altar gates start shut";
}

TEST_F(Level15Script, InAHardcoreRunTheGuillotinesLightTheSmallHeartsAndTheCrossesTakeThemBack)
{
	GameSettings* settings = GameSettings::getInstance();
	// The settings are a singleton that outlives the test, so the old values are kept here and put
	// back at the end.
	const bool wasHardcore = settings->isHardcore();
	const int lives = settings->getHardcoreLiveCount();
	settings->setHardcore(true);
	settings->setHardcoreLiveCount(3);
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	HardcoreHeartsView* hearts = logic->getHardcoreHearts();
	ASSERT_TRUE(hearts && hearts->hasSecondRow());
	_frames.stepSeconds(4.0f);
	offerHeadless(logic, "Headless1", "Altar1");
	// Time for the ghost, the guillotine's fall, the gate's opening and the heart's fade, one
	// after the other.
	_frames.stepSeconds(10.0f);
	ASSERT_EQ(find<Gate>("Gate1")->getState() >= 4, true);
	EXPECT_EQ(hearts->getSecondRowHeart(0)->getOpacity(), 255) << "the first gate's heart faded in";
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();
	offerHero(logic, "Altar4");
	_frames.stepSeconds(6.0f);
	EXPECT_EQ(hearts->getSecondRowHeart(2)->getOpacity(), 0) << "the first cross took heart 2";
	settings->setHardcore(wasHardcore);
	settings->setHardcoreLiveCount(lives);
}

TEST_F(Level15Script, MissingNamedObjectsSkipTheirStepsWithOneLineEach)
{
	for (const char* name : {"Altar4", "Gate4", "Priest", "EnterGateEvent", "Headless1"})
	{
		SCOPED_TRACE(name);
		TearDown();
		SetUp();
		// The quotes are part of the search, so only the whole name is replaced: "Gate4" becomes
		// "GoneGate4", while "Gate4Something" would stay as it is.
		const std::string path = sceneRenaming(std::string("\"") + name + "\"", std::string("\"Gone") + name + "\"");
		Level15Logic* logic = build(path);
		ASSERT_NE(logic, nullptr);
		EXPECT_NE(logSinceBuild().find(name), std::string::npos);
		// These hooks are called whichever object is gone; the test passes them by coming through
		// without a crash. The two seconds after them run past the priest's delayed switch.
		logic->onPlayerDeathEnd();
		logic->onEnterGate();
		logic->onHeadless1Killed();
		_frames.stepSeconds(2.0f);
	}
}
} // namespace level15script
