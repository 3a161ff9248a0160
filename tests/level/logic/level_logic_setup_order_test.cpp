/*
 * Pins the order in which setupLevel calls its overridable steps and what that order means for
 * saved state. RecordingLogic notes each step together with the members that exist when it starts,
 * and passes most of them on to the base class. One test compares the whole trace. The other sets
 * up the same level twice, with a save in between, to show which states the checkpoint step can
 * still load.
 */
#include "../LevelLogicTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "level/world/FrontLayer.h"
#include "media/music/MusicFader.h"
#include "world/entities/EntityManager.h"
#include "world/entities/ProcessingObjectsManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace leveltest;

namespace levellogicsetupordertest
{
struct Fader final : MusicFader
{
	explicit Fader(WorldObjectProperties* properties) { setMainProperties(properties); }
};

/// Records each overridable set-up step, with what the fixed steps in between had built by then.
class RecordingLogic final : public PlatformerLevelLogic
{
public:
	explicit RecordingLogic(BaseLevelWorld* world) : PlatformerLevelLogic(world) {}

	std::vector<std::string> steps;
	/// States handed to the storage by the listener step and by the lights step.
	NamedObject* earlyState = nullptr;
	NamedObject* lateState = nullptr;

	// The note comes before the base call, here and below, so it shows what the step found and not
	// what it built.
	void setupPlayer() override { note("player"); PlatformerLevelLogic::setupPlayer(); }
	// Recorded only, the base step is not run. The same holds for the telescope and cowardly steps
	// below, and the listener step registers a test state instead.
	void setupInteractions() override { note("interactions"); }
	void setupGravity() override { note("gravity"); PlatformerLevelLogic::setupGravity(); }
	void placeCamera() override { note("camera"); PlatformerLevelLogic::placeCamera(); }
	void setupPlayerViewPoints() override { note("viewPoints"); PlatformerLevelLogic::setupPlayerViewPoints(); }
	void createDialogLayer() override { note("dialogLayer"); PlatformerLevelLogic::createDialogLayer(); }
	void setupDialogEventBodies() override { note("dialogBodies"); PlatformerLevelLogic::setupDialogEventBodies(); }
	void setupSoundPlaces() override { note("soundPlaces"); PlatformerLevelLogic::setupSoundPlaces(); }
	void registerLevelKeys() override { note("keys"); PlatformerLevelLogic::registerLevelKeys(); }
	void createDefaultControllerListener() override
	{
		note("listener");
		// Both may be null: the order test sets no extra states.
		if (_stateStorage && earlyState)
			_stateStorage->addObject(earlyState);
	}
	bool setupCheckpoints() override
	{
		note("checkpoints");
		return PlatformerLevelLogic::setupCheckpoints();
	}
	void setupTelescopes() override { note("telescopes"); }
	// Comes after the checkpoint step, so a state added here is part of later saves but misses the
	// load of this set-up.
	void setupLanternLights() override
	{
		note("lights");
		PlatformerLevelLogic::setupLanternLights();
		if (_stateStorage && lateState)
			_stateStorage->addObject(lateState);
	}
	void setupCowardlyObjects() override { note("cowardly"); }
	void restoreDefaultControls() override { note("controls"); PlatformerLevelLogic::restoreDefaultControls(); }

private:
	// What the plain (non-overridable) steps have left behind when a step starts.
	void note(const std::string& step)
	{
		// One letter per member in a fixed order, with a dash while it is null. For example,
		// camera:SP--- means that the storage and the physics stepper exist, but not yet the front
		// layer, the music faders or the processing manager.
		std::string built;
		built += _stateStorage ? "S" : "-";
		built += _physicsStepper ? "P" : "-";
		built += _frontLayer ? "F" : "-";
		built += _musicFaders ? "M" : "-";
		built += _processingManager ? "G" : "-";
		steps.push_back(step + ":" + built);
	}
};

struct LevelSetupOrder : ::testing::Test
{
	TestLevel level;
	// Appending to a deque leaves the earlier records where they are, so pointers to them stay
	// valid.
	std::deque<WorldObjectProperties> records;
	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }
	// The caller runs setupLevel itself, which leaves room to set the early and late states first,
	// and must release the logic.
	RecordingLogic* makeLogic()
	{
		auto* logic = new RecordingLogic(level.world);
		logic->setLevelInfo(level.info.get());
		return logic;
	}
};

TEST_F(LevelSetupOrder, StepsRunInTheirFixedOrder)
{
	// Without a fader in the level the music manager stays null and the M would not appear.
	records.emplace_back("Fader", "MusicFader", "MainBody", "", 0, 1, "");
	level.add(new Fader(&records.back()));
	ASSERT_TRUE(level.world->init());
	RecordingLogic* logic = makeLogic();
	logic->setupLevel();
	// A letter first shows in the step that follows the building of its member: the storage from
	// gravity on, the stepper from camera, the front layer from dialogBodies, the faders from
	// checkpoints and the processing manager from telescopes. Moving a fixed step changes the
	// flags even if the names keep their order.
	const std::vector<std::string> expected = {
		"player:-----",       "interactions:-----", "gravity:S----",    "camera:SP---",   "viewPoints:SP---",
		"dialogLayer:SP---",  "dialogBodies:SPF--", "soundPlaces:SPF--", "keys:SPF--",     "listener:SPF--",
		"checkpoints:SPFM-",  "telescopes:SPFMG",   "lights:SPFMG",     "cowardly:SPFMG", "controls:SPFMG",
	};
	EXPECT_EQ(logic->steps, expected);
	logic->release();
}

TEST_F(LevelSetupOrder, OnlyStatesRegisteredByTheCheckpointStepLoadAtSetUp)
{
	NamedObject* crate = level.add(new NamedObject("Crate", "Box", 1, true));
	// A checkpoint object is what makes set-up load the file; without one the save would be left
	// unread.
	level.add(new NamedObject("Checkpoint", "CheckPoint", 1, false));
	// These two are not added to the level, so they reach the storage only through the listener
	// and lights steps.
	NamedObject early("Early", "Helper", 1, true);
	NamedObject late("Late", "Helper", 2, true);
	{
		RecordingLogic* logic = makeLogic();
		logic->earlyState = &early;
		logic->lateState = &late;
		logic->setupLevel();
		crate->value = 3;
		early.value = 4;
		late.value = 5;
		logic->getStateStorage()->save();
		// The write may still be under way when save returns, and the second logic needs the
		// complete file.
		logic->getStateStorage()->waitForWrites();
		logic->release();
	}
	EntityManager::destroyInstance();
	// Zeroed so that the 3 and 4 expected below can only come from the file.
	crate->value = early.value = late.value = 0;
	RecordingLogic* logic = makeLogic();
	logic->earlyState = &early;
	logic->lateState = &late;
	logic->setupLevel();
	EXPECT_EQ(crate->value, 3);
	EXPECT_EQ(early.value, 4) << "the listener step comes before the checkpoint load";
	EXPECT_EQ(late.value, 0) << "the lights step comes after it: restored at the next reload only";
	EXPECT_EQ(late.loads, 0);
	// A file left behind could be found by a later test with the same level key.
	logic->getStateStorage()->removeFile();
	logic->release();
}
} // namespace levellogicsetupordertest
