/*
 * Covers the engine's time scale as the level logic changes it through slow motion, pausing and
 * level keys, and what a pushed scene does to the logic's actions. Slow motion is driven by
 * calling updateLogicHandlers in steps of 1/60 s; only the last test runs frames. The time scale
 * and the debug switch are shared by the whole process, so each test has to leave them at their
 * normal values. A pause is accepted only after onEnterTransitionDidFinish, which is why tests
 * that pause call it first.
 */
#include "../LevelLogicTestSupport.h"

#include "app/startup/ShellHooks.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "level/logic/LevelPauseScreen.h"
#include "support/FakeStoreClient.h"
#include "support/FrameStepper.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace levellogicslowmotest
{
constexpr float kLevelLogicSlowmoStep = 1.0f / 60.0f;

struct LevelSlowMotion : ::testing::Test
{
	FrameStepper frames;
	TestLevel level;
	TestLevelLogic* logic = nullptr;

	engine::Scheduler* scheduler() const { return engine::Director::getInstance()->getScheduler(); }

	void SetUp() override
	{
		EntityManager::destroyInstance();
		logic = level.makeLogic();
	}
	void TearDown() override
	{
		// Null when the test has already released the logic.
		if (logic)
			logic->release();
		EntityManager::destroyInstance();
	}
	/// Fixed steps until the slow motion is over (or a limit).
	int runToEnd()
	{
		int steps = 0;
		// The limit keeps a slow motion that never ends from hanging the test; 10000 steps are
		// about 167 s of level time.
		while (logic->isSlowMotionRunning() && steps < 10000)
		{
			logic->updateLogicHandlers(kLevelLogicSlowmoStep);
			++steps;
		}
		return steps;
	}
};

TEST_F(LevelSlowMotion, InstantRampsJumpStraightToTheScaleAndBack)
{
	// The numbers are the time to slow down, the time to hold, the time to return and the target
	// scale. Holding for two steps keeps the slow scale in force after the first pass.
	logic->runSlowMotion(nullptr, 0.0f, 2.0f * kLevelLogicSlowmoStep, 0.0f, 0.3f);
	EXPECT_TRUE(logic->isSlowMotionRunning());
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f) << "nothing moves before the first step";
	logic->updateLogicHandlers(kLevelLogicSlowmoStep);
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.3f);
	runToEnd();
	EXPECT_FALSE(logic->isSlowMotionRunning());
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
}

TEST_F(LevelSlowMotion, ASecondRequestWhileRunningIsIgnored)
{
	// Slowing down takes about six steps, so after three the scale lies between 1 and 0.4.
	logic->runSlowMotion(nullptr, 0.1f, 0.1f, 0.1f, 0.4f);
	for (int i = 0; i < 3; ++i)
		logic->updateLogicHandlers(kLevelLogicSlowmoStep);
	const float midway = scheduler()->getTimeScale();
	EXPECT_LT(midway, 1.0f);
	EXPECT_GT(midway, 0.4f);
	logic->runSlowMotion(nullptr, 0.0f, 0.0f, 0.0f, 0.1f);
	logic->updateLogicHandlers(kLevelLogicSlowmoStep);
	// With its zero ramps the second request would have set 0.1 in this very step.
	EXPECT_GT(scheduler()->getTimeScale(), 0.1f) << "the second request did not take over";
	runToEnd();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);

	// Once over, a new one starts.
	logic->runSlowMotion(nullptr, 0.0f, 0.0f, 0.0f, 0.5f);
	logic->updateLogicHandlers(kLevelLogicSlowmoStep);
	// Even with all times at zero the target scale holds for one step; the return to 1 comes
	// later.
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	runToEnd();
}

TEST_F(LevelSlowMotion, PauseKeepsTheSlowedScaleAndDestroyingTheLevelResetsIt)
{
	logic->onEnterTransitionDidFinish();
	logic->runSlowMotion(nullptr, 0.0f, 1.0f, 0.0f, 0.25f);
	logic->updateLogicHandlers(kLevelLogicSlowmoStep);
	logic->pause();
	// Pausing saves the slowed scale and runs the engine at 1; resuming puts 0.25 back.
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
	EXPECT_FLOAT_EQ(logic->getSavedTimeScale(), 0.25f);
	logic->resumeFromPause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.25f);

	// The hold of one second has barely begun, so the logic goes while its slow motion is still
	// running.
	logic->release();
	logic = nullptr;
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
}

TEST_F(LevelSlowMotion, PauseKeyIsIgnoredDuringTransitionsAndWhenNotAllowed)
{
	// Serves as a marker: an accepted pause sets the scale to 1, a refused one leaves 0.5.
	scheduler()->setTimeScale(0.5f);
	logic->pause(); // the level has not finished entering
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	logic->onEnterTransitionDidFinish();
	logic->setPauseAllowed(false);
	logic->pause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	logic->setPauseAllowed(true);
	logic->pause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
	scheduler()->setTimeScale(1.0f);
}

TEST_F(LevelSlowMotion, WithoutAPauseScreenThePauseKeyLeavesTheLevelRunning)
{
	logic->onEnterTransitionDidFinish();
	scheduler()->setTimeScale(0.5f);
	LevelPauseScreen::install(nullptr);
	logic->pause();
	// Puts the pause screen back. It is installed globally, so leaving it null would also break
	// pausing in later tests.
	installShellHooks();
	EXPECT_FALSE(logic->isPaused());
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);

	// The screen the shell installs pauses it.
	logic->pause();
	EXPECT_TRUE(logic->isPaused());
	logic->resumeFromPause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	scheduler()->setTimeScale(1.0f);
}

TEST_F(LevelSlowMotion, LevelKeysActOnPressOnly)
{
	logic->onEnterTransitionDidFinish();
	scheduler()->setTimeScale(0.5f);
	// Differs from the press below only in the third argument, 2 for the release against 1 for the
	// press.
	ControllerKeyEvent released(0, 18, 2, 0.0f);
	EXPECT_FALSE(logic->onLevelKey(&released));
	EXPECT_FALSE(logic->isPaused());
	ControllerKeyEvent escape(0, 18, 1, 0.0f);
	EXPECT_FALSE(logic->onLevelKey(&escape)) << "the key is never consumed";
	EXPECT_TRUE(logic->isPaused());
	EXPECT_FLOAT_EQ(logic->getSavedTimeScale(), 0.5f);
	// A second press while paused keeps the time scale saved by the first.
	EXPECT_FALSE(logic->onLevelKey(&escape));
	// Saving again would have replaced 0.5 with 1, the scale in force while paused.
	EXPECT_FLOAT_EQ(logic->getSavedTimeScale(), 0.5f);
	logic->resumeFromPause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	scheduler()->setTimeScale(1.0f);

	// F7 writes the checkpoint only under the debug switch.
	level.add(new NamedObject("Crate", "Box", 1, true));
	// This test does not run setupLevel, so the storage that F7 saves through is created by hand.
	logic->createStateStorage();
	ControllerKeyEvent f7(0, 28, 1, 0.0f);
	logic->onLevelKey(&f7);
	// No write is expected, but one still under way would go unnoticed without the wait.
	logic->getStateStorage()->waitForWrites();
	EXPECT_FALSE(logic->hasCheckpointSave());
	GameSettings::getInstance()->setDebugMode(true);
	logic->onLevelKey(&f7);
	logic->getStateStorage()->waitForWrites();
	// Under the switch the file carries "_debug" in its name.
	EXPECT_TRUE(logic->hasCheckpointSave());
	// The file name depends on the switch, so the file is removed before the switch goes off.
	logic->getStateStorage()->removeFile();
	GameSettings::getInstance()->setDebugMode(false);
}

TEST_F(LevelSlowMotion, F8ResetsTheStoreStatisticsOnlyUnderTheDebugSwitch)
{
	FakeStoreClient store;
	ASSERT_TRUE(store.Init());
	logic->onEnterTransitionDidFinish();
	ControllerKeyEvent f8(0, 29, 1, 0.0f);
	logic->onLevelKey(&f8);
	EXPECT_TRUE(store.resetAllStatsCalls.empty());
	GameSettings::getInstance()->setDebugMode(true);
	// The same key press as before; only the switch has changed.
	logic->onLevelKey(&f8);
	GameSettings::getInstance()->setDebugMode(false);
	// Statistics only: the achievements are cleared one by one beforehand.
	EXPECT_EQ(store.resetAllStatsCalls, std::vector<bool>{false});
}

// The level logic's pause key handler shares its name with the engine's node pause: a scene pushed
// over the level (the pause menu) must still stop the logic's own actions until it is popped.
TEST_F(LevelSlowMotion, ASceneOverTheLevelStopsTheLogicsActions)
{
	engine::Scene* levelScene = frames.runScene();
	levelScene->addChild(logic);
	frames.step();
	bool fired = false;
	logic->runAction(engine::Sequence::create(
		engine::DelayTime::create(0.25f), engine::CallFunc::create([&fired] { fired = true; }), nullptr));
	engine::Director::getInstance()->pushScene(engine::Scene::create());
	// Twice the delay of 0.25 s, so the action would have fired by now if it were running.
	frames.stepSeconds(0.5f);
	EXPECT_FALSE(fired) << "the delayed action ran under the scene on top";
	EXPECT_FALSE(logic->isPaused()) << "leaving the screen is not the pause key";
	engine::Director::getInstance()->popScene();
	frames.stepSeconds(0.5f);
	EXPECT_TRUE(fired);
	// Leaves the fixture's own reference as the one that TearDown releases.
	logic->removeFromParent();
}
} // namespace levellogicslowmotest
