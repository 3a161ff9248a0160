/*
 * Plays deaths, karma flashes and the stopping of a level through real frames, because reloads and
 * fades are delayed and only show as time passes. The fixture puts the world in a running scene
 * and attaches the logic to it before setup. A numbered crate stands in for saved state: its value
 * shows which save is live, and its load count how often a reload happened.
 */
#include "../LevelLogicTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "level/world/FrontLayer.h"
#include "support/FrameStepper.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/PlayerCameraHandler.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace leveltest;

namespace levellogiccheckpointtest
{
/// A level running in a scene, with its HUD, so that delayed reloads and fades play out.
struct LevelCheckpoint : ::testing::Test
{
	FrameStepper frames;
	TestLevel level;
	NamedObject* crate = nullptr;
	TestLevelLogic* logic = nullptr;

	void SetUp() override
	{
		EntityManager::destroyInstance();
		crate = level.add(new NamedObject("Crate", "Box", 1, true));
		engine::Scene* scene = frames.runScene();
		ASSERT_TRUE(level.world->init());
		scene->addChild(level.world);
		logic = level.makeLogic();
		level.world->addChild(logic);
		level.world->setContentUser(logic);
		// The world keeps the logic alive from here on; the fixture's pointer is merely borrowed
		// and must not be released again.
		logic->release();
		logic->setupLevel();
		frames.step(1);
	}
	void TearDown() override
	{
		// A file left behind would give the next test a checkpoint, and the test of a death
		// without one depends on there being none.
		if (logic && logic->getStateStorage())
			logic->getStateStorage()->removeFile();
		EntityManager::destroyInstance();
	}
	void writeCheckpoint(int value)
	{
		crate->value = value;
		logic->getStateStorage()->save();
		// Saving finishes in the background, so a death right after it could come before the file
		// is there.
		logic->getStateStorage()->waitForWrites();
	}
};

TEST_F(LevelCheckpoint, DeathWithoutACheckpointFileDoesNothing)
{
	crate->value = 5;
	logic->onPlayerDeath();
	// Longer than the 0.6 s a real reload is given below, so a late reload would be caught too.
	frames.stepSeconds(1.0f);
	EXPECT_EQ(logic->getDeathCount(), 0);
	EXPECT_EQ(crate->loads, 0);
	EXPECT_EQ(crate->value, 5);
}

TEST_F(LevelCheckpoint, DeathReloadsTheCheckpointBehindTheBlackFade)
{
	ASSERT_NE(logic->getFrontLayer(), nullptr);
	writeCheckpoint(7);
	// Differs from the saved 7, so that only a real reload can bring 7 back.
	crate->value = 99;
	logic->onPlayerDeath();
	EXPECT_EQ(logic->getDeathCount(), 1);
	EXPECT_EQ(crate->loads, 0) << "the reload waits for the end of the frame";
	frames.step(1);
	EXPECT_EQ(crate->loads, 0) << "and for the screen to be black";
	frames.stepSeconds(0.6f);
	EXPECT_EQ(crate->loads, 1);
	EXPECT_EQ(crate->value, 7);
	EXPECT_EQ(logic->getCameraHandler(), static_cast<LogicHandler*>(logic->getPlayerCameraHandler())) << "the camera is the player's again";

	// Uncounted deaths still reload.
	logic->setCountDeaths(false);
	logic->onPlayerDeath();
	frames.stepSeconds(0.7f);
	EXPECT_EQ(logic->getDeathCount(), 1);
	EXPECT_EQ(crate->loads, 2);
}

TEST_F(LevelCheckpoint, KarmaFlashesTheHudOnlyForNewTags)
{
	GameStatistics* statistics = GameStatistics::getInstance();
	engine::LayerColor* white = logic->getFrontLayer()->getWhiteLayer();
	ASSERT_NE(white, nullptr);
	// The statistics outlive the test: a fresh tag each run.
	static int run = 0;
	// The counter gives a repeat within the same process a new tag; a known one would add no karma
	// and the first half would fail.
	const std::string tag = "LevelCheckpointKarma" + std::to_string(++run);
	const int before = statistics->getKarma();
	statistics->addKarma(tag, 1);
	EXPECT_EQ(statistics->getKarma(), before + 1);
	// Short enough to catch the flash while it is still visible; the 1.5 s that follow let it die
	// out.
	frames.stepSeconds(0.2f);
	EXPECT_GT(white->getOpacity(), 0) << "the HUD flashes";
	frames.stepSeconds(1.5f);
	EXPECT_EQ(white->getOpacity(), 0);
	statistics->addKarma(tag, 1);
	frames.stepSeconds(0.2f);
	EXPECT_EQ(white->getOpacity(), 0) << "a tag given again flashes nothing";
	EXPECT_EQ(statistics->getKarma(), before + 1) << "and adds nothing";
}

TEST_F(LevelCheckpoint, StoppedLevelTakesNoMoreSteps)
{
	auto* handler = new RecordingHandler(nullptr, "h");
	logic->addLogicHandler(handler);
	frames.step(2);
	const int before = handler->updates;
	EXPECT_GT(before, 0);
	// A scale other than 1 shows that stopping the level also resets the time scale.
	engine::Director::getInstance()->getScheduler()->setTimeScale(0.5f);
	logic->stopLevel();
	EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
	frames.step(5);
	EXPECT_EQ(handler->updates, before) << "no fixed steps after the level stopped";
}
} // namespace levellogiccheckpointtest
