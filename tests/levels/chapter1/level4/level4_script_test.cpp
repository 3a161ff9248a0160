/*
 * Drives level 4's script by calling object hooks and lever actions directly and stepping frames,
 * with no recorded keys. A test builds the level, lets the intro run for 4.3 seconds where it
 * needs the controls back, triggers an object, then steps on until the script has reacted. The
 * checks read object states, the logic's own counters and the saved record. Two tests build the
 * level more than once, so they also clear away the earlier scene or singletons first.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level4/Level4Logic.h"
#include "objects/doors/Doors.h"
#include "objects/lights/Lvl4TreehouseLight.h"
#include "objects/mechanisms/Pusher.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "view/camera/PlayerCameraHandler.h"
#include "level/dialogs/DialogLayer.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

using namespace scriptedlevel;

namespace level4scripttest
{
constexpr int kLeverOn = 1;
constexpr int kLeverOff = 3;
constexpr int kDoorsClosed = 0;
constexpr int kDoorsOpen = 1;
constexpr int kShapeLit = 0;

class Level4Script : public ScriptedLevelFixture<Level4Logic>
{
protected:
	// The first argument is one less than the number in the level's file name: 3 goes with
	// level4.xml.
	Level4Script() : ScriptedLevelFixture(3, "level4.xml", "lvl4.json") {}

	Lever* lever(int number) { return find<Lever>("TreeHouseLever" + std::to_string(number)); }

	/// Throws the tree-house levers in the order given, each to its end.
	void throwLevers(std::initializer_list<int> order)
	{
		// The two seconds after a throw let the lever reach its end before the next one is
		// touched, so the script sees the throws one by one in the given order.
		for (int number : order)
		{
			lever(number)->onPlayerAction();
			_frames.stepSeconds(2.0f);
		}
	}

	// Gives null both when no object has this id and when the cast to Doors fails.
	Doors* doors(int id)
	{
		return dynamic_cast<Doors*>(_world->getWorldContent()->findObjectByTypeAndId(id, "Doors"));
	}
};

TEST_F(Level4Script, TheLevelLoadsWithEveryObjectAndTheIntroGivesTheInputBack)
{
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	_frames.stepSeconds(4.3f);
	// Mode 0 is the input held by the intro, and 1 is the input given back.
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	// Counted just before the hook fires, so that handlers already running don't enter into the
	// difference of two.
	const size_t running = logic->getRunningHandlers().size();
	logic->getPlayer()->hooks[Player::onLightningHit]();
	EXPECT_EQ(logic->getRunningHandlers().size(), running + 2) << "a lightning death flashes the picture twice over";
	ASSERT_NE(doors(4), nullptr);
	ASSERT_NE(doors(3), nullptr);
	EXPECT_EQ(doors(4)->getState(), kDoorsOpen);
	EXPECT_EQ(doors(3)->getState(), kDoorsClosed);
}

TEST_F(Level4Script, TheTreeHouseLeversOpenTheMechanicWayOnlyInTheirOrder)
{
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	// The wrong order is judged once all three are thrown; the further two seconds give the levers
	// time to swing back.
	throwLevers({2, 1, 3});
	_frames.stepSeconds(2.0f);
	for (int number : {1, 2, 3})
		EXPECT_EQ(lever(number)->getState(), kLeverOff) << "a wrong order throws every lever back";
	EXPECT_EQ(logic->getCurrentLeverIndex(), 0);
	EXPECT_EQ(doors(4)->getState(), kDoorsOpen);

	// A lever thrown on and back first spoils nothing.
	throwLevers({1, 1, 1, 2, 3});
	for (int number : {1, 2, 3})
		EXPECT_EQ(lever(number)->getState(), kLeverOn);
	for (const char* shape : {"Triangle", "Quad", "Pentagon"})
		EXPECT_EQ(find<Lvl4TreehouseLight>(shape)->getLightState(), kShapeLit) << shape;
	EXPECT_EQ(doors(4)->getState(), kDoorsClosed) << "the doors change over";
	EXPECT_EQ(doors(3)->getState(), kDoorsOpen);
	// The caller owns the record that save() returns, hence the unique_ptr.
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_EQ(saved->getState()["CurrentLeverIndex"].asInt(), 3);
}

TEST_F(Level4Script, AContinueKeepsTheLeverCountButOneLeverDoesNotSolveThePuzzle)
{
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	throwLevers({1, 2});
	ASSERT_EQ(logic->getCurrentLeverIndex(), 2);
	// The write must be finished before the second build reads the state file, or the restored
	// count could be missing.
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file, as after continue: the count is back, the levers off.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level4Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(again->getCurrentLeverIndex(), 2);
	for (int number : {1, 2, 3})
		EXPECT_EQ(lever(number)->getState(), kLeverOff);
	_frames.stepSeconds(4.3f);
	throwLevers({3});
	EXPECT_EQ(doors(3)->getState(), kDoorsClosed) << "one lever is not the whole order";
	// The restored count of 2 is not added to: with every lever back off, throwing lever 3 gives
	// 1, not 3, so the doors stay shut.
	EXPECT_EQ(again->getCurrentLeverIndex(), 1);
	// These complete the attempt begun with lever 3, which fails and throws the levers back; the
	// next attempt can then start from none.
	throwLevers({1, 2});
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lever(3)->getState(), kLeverOff) << "3, 1, 2 is a wrong attempt";
	throwLevers({1, 2, 3});
	EXPECT_EQ(doors(3)->getState(), kDoorsOpen);
	std::unique_ptr<ObjectState> saved(again->save());
	for (const char* key : {"StucBatteryDialog", "PusherBrokenDialogReading", "OtherFadeOut", "CurrentLeverIndex",
	                        "_onCheckpointEvent"})
		EXPECT_TRUE(saved->getState().isMember(key)) << key;
}

TEST_F(Level4Script, TheBrokenPusherRefusesThePlayersActionOnItsLeverWithItsDialogOnce)
{
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	auto* pusherLever = dynamic_cast<Lever*>(_world->getWorldContent()->findObjectByTypeAndId(170, "Lever"));
	auto* pusher = find<Pusher>("Pusher");
	ASSERT_TRUE(pusherLever && pusher);
	EXPECT_EQ(pusher->getState(), 0);
	pusherLever->performAction();
	_frames.step();
	EXPECT_EQ(pusherLever->getState(), kLeverOff);
	EXPECT_EQ(currentDialog(logic), "PUSHER_BROKEN_DIALOG");
	// Closed so that the empty name checked after the second try shows that no new dialog opened,
	// rather than the first one lingering.
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	pusherLever->performAction();
	_frames.step();
	EXPECT_EQ(pusherLever->getState(), kLeverOff);
	EXPECT_EQ(currentDialog(logic), "") << "the dialog comes once";

	// Takes the pusher out of its broken state 0 directly, without the crane wheel, so the same
	// action now goes through.
	pusher->setWait();
	pusherLever->performAction();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(pusherLever->getState(), kLeverOn);
	EXPECT_EQ(pusher->getState(), 2) << "a mended pusher works with its lever";
}

TEST_F(Level4Script, TheFirstWayBodyDecidesTheAchievement)
{
	struct Case
	{
		const char* first;
		const char* second;
		const char* achievement;
		const char* other;
	};
	const Case cases[] = {
	    {"MoonAchiEventBody", "MechanicAchiEventBody", "LVL4_LEFT_WAY_MOON", "LVL4_RIGHT_WAY_MECHANIC"},
	    {"MechanicAchiEventBody", "MoonAchiEventBody", "LVL4_RIGHT_WAY_MECHANIC", "LVL4_LEFT_WAY_MOON"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.first);
		// Both cases share one test body, so the fixture is torn down and set up by hand to give
		// the second a fresh world. The last case is left for the framework's own TearDown.
		TearDown();
		SetUp();
		FakeStoreClient store;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
		Level4Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		_frames.stepSeconds(4.3f);
		find<EventBody>(c.first)->enterHook();
		find<EventBody>(c.second)->enterHook();
		// The first body entered switches itself off and settles the way; the second, though
		// entered too, stays active.
		EXPECT_FALSE(find<EventBody>(c.first)->isActive());
		EXPECT_TRUE(find<EventBody>(c.second)->isActive()) << "the second body changes nothing";
		logic->startLighthouseEnding();
		const auto& calls = store.setAchievementCalls;
		EXPECT_NE(std::find(calls.begin(), calls.end(), c.achievement), calls.end());
		EXPECT_EQ(std::find(calls.begin(), calls.end(), c.other), calls.end());
		_frames.runScene();
		_frames.step(2);
		// The singletons go before the local store leaves scope at the end of this pass, so the
		// next case starts them anew with its own store.
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	}
}

TEST_F(Level4Script, TheOtherWalksToTheLighthouseAndFadesWhileTheInputIsOff)
{
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	auto* other = find<Player>("Other");
	auto* another = find<EventBody>("AnotherEventBody");
	ASSERT_TRUE(other && another);
	// Entered twice on purpose: the music count of 1 below shows that the second entry starts
	// nothing again.
	another->enterHook();
	another->enterHook();
	_frames.step();
	EXPECT_FALSE(another->isActive());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_TRUE(logic->getDialogLayer()->keepFrames);
	EXPECT_EQ(started("LVL4_1"), 1) << "the Other's music, once";
	int frames = 0;
	// The limit of 1200 frames ends the loop if the fade never comes, and the check after it then
	// fails instead of the test hanging.
	while (!logic->hasOtherFadedOut() && frames < 60 * 20)
	{
		_frames.step();
		++frames;
		// Asked again after the step, because the frame that finishes the fade may already have
		// given the input back.
		if (!logic->hasOtherFadedOut())
		{
			ASSERT_EQ(logic->getDefaultControllerListener()->mode, 0) << "no input while the Other walks";
		}
	}
	EXPECT_TRUE(logic->hasOtherFadedOut());
	EXPECT_FALSE(other->enabled);
	EXPECT_FALSE(other->getMainBody()->IsEnabled());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	EXPECT_TRUE(logic->getCameraHandler() == logic->getPlayerCameraHandler()) << "the camera is back on the hero";
}
} // namespace level4scripttest
