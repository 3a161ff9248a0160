/*
 * Builds the level 13 scene and works its objects by hand: a test finds an object by name, calls
 * its hook or action directly instead of walking the hero to it, then steps the frame clock and
 * reads the resulting state. build() has to come before find(), and time passes in the level
 * through the step calls, so the waits are part of what is being tested. Each wait is chosen
 * against a ramp, fade or change in the level and runs slightly past its end where a final value
 * is expected. Tests that need several fresh levels, or that touch shared singletons, reset them
 * themselves.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "creatures/dog/DogBreakableDoorHandler.h"
#include "creatures/dog/DogHandler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter2/level13/Level13Logic.h"
#include "objects/breakables/BreakableDoor.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/Gate.h"
#include "objects/draggables/DogPile.h"
#include "objects/gas/GasTube.h"
#include "objects/gas/LongGasTube.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/triggers/EventBody.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"
#include "world/display/RenderTextureBody.h"

#include <algorithm>
#include <map>

using namespace scriptedlevel;

namespace level13script
{
// Painter states as getPainterState() returns them. Settled colours are even and a change in
// progress is odd; the button steps down through them and wraps round: 6, 4, 2, 0, then 6 again.
constexpr int kWhite = 6;
constexpr int kRed = 4;
constexpr int kGreen = 2;
constexpr int kBlue = 0;

class Level13Script : public ScriptedLevelFixture<Level13Logic>
{
protected:
	Level13Script() : ScriptedLevelFixture(12, "level13.xml", "lvl13.json") {}

	/// The button pushed, the painter's change played out.
	void press()
	{
		auto* button = find<ButtonCatcher>("ButtonPainter");
		// In a helper a failed ASSERT returns from press() alone, so the calling test carries on
		// and fails at its own check of the colour.
		ASSERT_NE(button, nullptr);
		// Switched On first so that a repeated press is accepted whatever state the previous one
		// left the button in.
		button->setOn();
		button->onPlayerAction();
		// Long enough for the change to settle; a press made sooner would fall inside the change
		// and be lost.
		_frames.stepSeconds(3.0f);
	}

	bool passable(const std::string& wall) const
	{
		// A wall that is missing counts as shut. The colour test still notices one, because each
		// of the four walls is expected open under some colour.
		auto* found = find<LightWall>(wall);
		return found && found->isPassable();
	}

	std::map<std::string, bool> openWalls() const
	{
		std::map<std::string, bool> open;
		for (const char* wall : {"LeftLightWall", "RightLightWall", "Up1LightWall", "Up2LightWall"})
			open[wall] = passable(wall);
		return open;
	}
};

TEST_F(Level13Script, TheLevelLoadsCleanlyAndTheMusicSettlesQuietWithinASecond)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(started("LEVEL_13_MUSIC"), 1);
	EXPECT_EQ(logic->getMusicConfig(), 0);
	ASSERT_NE(logic->getDog1Handler(), nullptr);
	ASSERT_NE(logic->getDog2Handler(), nullptr);
	EXPECT_EQ(find<Gate>("Gate")->getState(), 0) << "the gate is shut";
	// Slightly more than the one-second ramp, so the value has reached its end exactly and can be
	// compared without a tolerance.
	_frames.stepSeconds(1.05f);
	EXPECT_FLOAT_EQ(logic->getMusicValue(), 0.0f);
	EXPECT_EQ(find<Painter>("Painter")->getPainterState(), kWhite);
}

TEST_F(Level13Script, TheMusicTriggerRaisesTheMusicOverTwoSecondsOnlyOnce)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* trigger = find<EventBody>("MusicEventBody");
	ASSERT_NE(trigger, nullptr);
	ASSERT_TRUE(trigger->enterHook);
	// Lets the opening ramp down to 0 finish, so the raise below starts from 0 and its half-way
	// point is 0.5.
	_frames.stepSeconds(1.5f);
	trigger->enterHook();
	EXPECT_FALSE(trigger->isActive()) << "it fires once";
	EXPECT_EQ(logic->getMusicConfig(), 1);
	_frames.stepSeconds(1.0f);
	// One second of a two-second ramp gives 1.0 / 2.0 = 0.5; the tolerance of 0.02 allows 0.04 s
	// of frame rounding.
	EXPECT_NEAR(logic->getMusicValue(), 0.5f, 0.02f) << "linear, half-way after a second";
	_frames.stepSeconds(1.05f);
	EXPECT_FLOAT_EQ(logic->getMusicValue(), 1.0f);
}

TEST_F(Level13Script, AReloadedMusicConfigRampsUpOrDownAndAnUnknownOneIsOnlyKept)
{
	struct Case
	{
		int config;
		float seconds;
		float value;
	};
	// The music stands at 1.0 before each load. Config 1 ramps to 1.0, config 0 has to bring it
	// down to 0.0 within a second, and the unknown 2 is stored but leaves the value where it was.
	for (const Case& c : {Case{1, 2.05f, 1.0f}, Case{0, 1.05f, 0.0f}, Case{2, 2.05f, 1.0f}})
	{
		SCOPED_TRACE(c.config);
		// Gives each case a fresh level inside one test. The framework's own SetUp and TearDown
		// enclose the loop, so the calls stay paired.
		TearDown();
		SetUp();
		Level13Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		find<EventBody>("MusicEventBody")->enterHook();
		_frames.stepSeconds(2.1f);
		ASSERT_FLOAT_EQ(logic->getMusicValue(), 1.0f);
		Json::Value saved(Json::objectValue);
		saved["MusicConfig"] = c.config;
		ObjectState state(saved, &logic->getStateKey());
		EXPECT_TRUE(logic->load(&state));
		EXPECT_EQ(logic->getMusicConfig(), c.config);
		_frames.stepSeconds(c.seconds);
		EXPECT_FLOAT_EQ(logic->getMusicValue(), c.value);
	}
}

TEST_F(Level13Script, TheButtonWalksThePainterRoundItsColoursAndPressesDuringAChangeAreLost)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* painter = find<Painter>("Painter");
	auto* button = find<ButtonCatcher>("ButtonPainter");
	ASSERT_TRUE(painter && button);
	EXPECT_EQ(button->getState(), 2) << "the button starts On";

	// No setOn() is needed for this press, as the button was just seen to be On.
	button->onPlayerAction();
	_frames.step();
	ASSERT_EQ(painter->getPainterState() % 2, 1) << "a change is playing";
	const int changing = painter->getPainterState();
	// With the button On again, the running change is what makes the press fail, not a button that
	// is still off.
	button->setOn();
	button->onPlayerAction();
	EXPECT_EQ(painter->getPainterState(), changing) << "the press during the change is lost";
	_frames.stepSeconds(3.0f);
	// One step on from white. Had the second press been queued, the painter would have moved on
	// towards green.
	EXPECT_EQ(painter->getPainterState(), kRed);

	press();
	EXPECT_EQ(painter->getPainterState(), kGreen);
	press();
	EXPECT_EQ(painter->getPainterState(), kBlue);
	press();
	EXPECT_EQ(painter->getPainterState(), kWhite);
}

TEST_F(Level13Script, EachSettledColourOpensOnlyItsOwnLightWalls)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	using Walls = std::map<std::string, bool>;
	EXPECT_EQ(openWalls(), (Walls{{"LeftLightWall", false}, {"RightLightWall", false}, {"Up1LightWall", false},
	                              {"Up2LightWall", false}}))
	    << "the set-up opens none";
	// The rows follow the painter's own order, since a press can only move it one colour on; the
	// last row brings it back to white and shuts all four walls again.
	const struct
	{
		int colour;
		Walls open;
	} expected[] = {
	    {kRed, {{"LeftLightWall", false}, {"RightLightWall", true}, {"Up1LightWall", false}, {"Up2LightWall", false}}},
	    {kGreen, {{"LeftLightWall", true}, {"RightLightWall", false}, {"Up1LightWall", true}, {"Up2LightWall", false}}},
	    {kBlue, {{"LeftLightWall", false}, {"RightLightWall", false}, {"Up1LightWall", false}, {"Up2LightWall", true}}},
	    {kWhite, {{"LeftLightWall", false}, {"RightLightWall", false}, {"Up1LightWall", false}, {"Up2LightWall", false}}},
	};
	for (const auto& step : expected)
	{
		press();
		// Stops here on a wrong colour, so the walls are not compared with the row of another one.
		ASSERT_EQ(find<Painter>("Painter")->getPainterState(), step.colour);
		EXPECT_EQ(openWalls(), step.open) << "colour " << step.colour;
	}
	// A solid wall is back on the filter it was loaded with.
	EXPECT_NE(find<LightWall>("LeftLightWall")->getWallFixture()->GetFilterData().maskBits, 0);
}

TEST_F(Level13Script, TheSmallGasTubeGrantsItsAchievementAndShakesTheCameraWithoutKnockingTheHeroDown)
{
	// Declared before the manager is initialised, so that the achievement call made later reaches
	// this fake and is recorded.
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	auto* tube = find<GasTube>("GasTube1");
	ASSERT_NE(tube, nullptr);
	ASSERT_TRUE(tube->onExploded);
	// Taken right before the explosion, so the comparison shows its effect alone and does not
	// depend on which state the hero is in.
	const auto before = logic->getPlayer()->getStateType();
	tube->onExploded(tube);
	_frames.step();
	EXPECT_EQ(std::count(store.setAchievementCalls.begin(), store.setAchievementCalls.end(), "LVL13_GAS_TUBE_EXPLOSION"),
	          1);
	EXPECT_GT(logic->getCameraNode()->getNumberOfRunningActions(), 0);
	EXPECT_EQ(logic->getPlayer()->getStateType(), before);
	// Together with the frame above this passes the 0.4 s of the shake, after which the camera has
	// no action left.
	_frames.stepSeconds(0.45f);
	EXPECT_EQ(logic->getCameraNode()->getNumberOfRunningActions(), 0) << "the shake lasts 0.4 s";

	// These singletons outlive the test while the fake store ends with it, so they are destroyed
	// and the local input is put back for the tests that follow.
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(Level13Script, TheLongGasTubeKnocksTheHeroDownInASlowMotion)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(6.0f);
	auto* tube = find<LongGasTube>("LongGasTube");
	ASSERT_NE(tube, nullptr);
	ASSERT_TRUE(tube->onExploded);
	tube->onExploded(tube);
	_frames.step();
	const PlayerStateTypeId state = logic->getPlayer()->getStateType();
	// Either direction counts as knocked down.
	EXPECT_TRUE(state == PlayerStateTypeId::FallingBackward || state == PlayerStateTypeId::FallingForward);
	EXPECT_TRUE(logic->isSlowMotionRunning());
	// The game runs slowed meanwhile: give the ramps their time at the slow scale.
	_frames.stepSeconds(2.0f);
	EXPECT_FALSE(logic->isSlowMotionRunning());
	EXPECT_EQ(logic->getCameraNode()->getNumberOfRunningActions(), 0);
}

TEST_F(Level13Script, TheFallenDogPileCutsTheThreeRopesInTurnWithTheBoneCrack)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* pile = find<DogPile>("DogPile");
	ASSERT_NE(pile, nullptr);
	ASSERT_TRUE(pile->onFallen);
	std::vector<RopeDeadDog*> ropes;
	for (const char* name : {"RopeToCut1", "RopeToCut2", "RopeToCut3"})
	{
		ropes.push_back(find<RopeDeadDog>(name));
		ASSERT_NE(ropes.back(), nullptr);
		// A rope holds while it has its cut joint. Checking that first makes a null joint later
		// mean that the rope was cut.
		ASSERT_NE(ropes.back()->getCutJoint(), nullptr);
	}
	// The first rope goes within a frame and the others follow at intervals of up to 0.2 s;
	// checking that the next rope still holds proves they are not cut together.
	pile->onFallen(pile);
	_frames.step();
	EXPECT_EQ(ropes[0]->getCutJoint(), nullptr);
	EXPECT_NE(ropes[1]->getCutJoint(), nullptr);
	EXPECT_EQ(started("DOG_BONE_CRACK"), 1);
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(ropes[1]->getCutJoint(), nullptr);
	EXPECT_NE(ropes[2]->getCutJoint(), nullptr);
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(ropes[2]->getCutJoint(), nullptr);
	EXPECT_EQ(started("DOG_BONE_CRACK"), 3);
}

TEST_F(Level13Script, TheChurchTakesTheControlsRingsAndTheLiftOpensLevel14)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	auto* church = find<Church>("Church");
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_TRUE(church && lift);
	// Puts the church in its waiting state, from which the action starts the ending.
	church->setWait();
	church->performAction();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_TRUE(church->isRinging());
	EXPECT_EQ(currentDialog(logic), "") << "no greeting in this level";
	ASSERT_TRUE(lift->grabCallback);
	// Stands in for the hero being grabbed; the wait after it covers the ride and the completion
	// of the level.
	lift->grabCallback();
	_frames.stepSeconds(6.0f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level14");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level13Script, AKennelDoorIsDrawnInItsOwnTextureThatFadesWhenItBreaksAndALoadOfItWholeShowsAgain)
{
	ASSERT_NE(build(), nullptr);
	_frames.stepSeconds(1.0f);
	auto* door = find<BreakableDoor>("SecondBreakableDoor");
	ASSERT_NE(door, nullptr);
	RenderTextureBody* picture = door->findRenderTexture("BreakableDoor");
	ASSERT_NE(picture, nullptr) << "the door's picture is a texture it can be marked on";
	// Fetched once and read again after the break and after the load, so the same sprite has to
	// fade and then be made opaque again.
	engine::Sprite* drawn = picture->getSprite();
	ASSERT_NE(drawn, nullptr);
	EXPECT_EQ(drawn->getOpacity(), 255);
	door->breakDoor();
	_frames.stepSeconds(0.5f);
	EXPECT_EQ(drawn->getOpacity(), 0) << "a broken door's picture fades out";
	Json::Value state(Json::objectValue);
	state["State"] = 0;
	state["Life"] = 2.0;
	ObjectState saved(state, nullptr);
	door->load(&saved);
	EXPECT_EQ(drawn->getOpacity(), 255) << "a door loaded whole shows its picture again";
}

TEST_F(Level13Script, MissingNamedObjectsSkipTheirStepsWithOneLineEach)
{
	for (const char* name : {"ButtonPainter", "DogPile", "LongGasTube", "Dog1", "MusicEventBody"})
	{
		SCOPED_TRACE(name);
		TearDown();
		SetUp();
		// The quotes are part of the search, so only the whole name is replaced and longer names
		// containing it are left alone.
		const std::string path = sceneRenaming(std::string("\"") + name + "\"", std::string("\"Gone") + name + "\"");
		Level13Logic* logic = build(path);
		ASSERT_NE(logic, nullptr);
		const std::string log = logSinceBuild();
		size_t lines = 0;
		// Counts mentions of the name in the log, skipping those inside the renamed one: for
		// "GoneDog1" the match at Dog1 has "Gone" in the four characters before it. The check on
		// at keeps the subtraction from wrapping near the start of the log.
		for (size_t at = log.find(name); at != std::string::npos; at = log.find(name, at + 1))
			if (log.compare(at >= 4 ? at - 4 : 0, 4, "Gone") != 0)
				++lines;
		EXPECT_EQ(lines, 1u) << log;
		// Running on for a second shows that the level also plays without the object.
		_frames.stepSeconds(1.0f);
	}
}

TEST_F(Level13Script, AContinueStartsQuietAgainKeepsTheUsedTriggerOffAndTheReloadRaisesTheMusic)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.0f);
	find<EventBody>("MusicEventBody")->enterHook();
	_frames.stepSeconds(2.1f);
	logic->getStateStorage()->save();
	// The save has to be on disk before the second build reads it.
	logic->getStateStorage()->waitForWrites();

	// The old scene is replaced and given two frames to go before the entity manager is destroyed,
	// so the second build starts without the first run's objects.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level13Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(again->getMusicConfig(), 0) << "the level starts quiet";
	EXPECT_FALSE(find<EventBody>("MusicEventBody")->isActive()) << "a used trigger stays off";
	// Building restored the used trigger but left the music at config 0; loading the checkpoint
	// applies the saved config 1, and three seconds cover its two-second ramp.
	again->loadCheckpoint();
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(again->getMusicConfig(), 1) << "the reload during play brings the raised music back";
	EXPECT_FLOAT_EQ(again->getMusicValue(), 1.0f);
}
} // namespace level13script
