/*
 * Drives a level's slow motion by hand, one fixed step at a time, and reads the outcome from the
 * time scale of the Director's scheduler. That scale is shared by everything that reaches the
 * Director, so each test ends with it back at 1. The fixture makes the logic without setting the
 * level up; tests that pause must first report that the entering transition has finished.
 */
#include "LevelLogicTestSupport.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/FrameStepper.h"
#include "world/EntityManager.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace
{
constexpr float kStep = 1.0f / 60.0f;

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
		// Null when the test has already released the logic itself; a second release would hit a
		// dead object.
		if (logic)
			logic->release();
		EntityManager::destroyInstance();
	}
	/// Fixed steps until the slow motion is over (or a limit).
	int runToEnd()
	{
		int steps = 0;
		// The cap turns a slow motion that never ends into a failed expectation instead of a hung
		// run.
		while (logic->isSlowMotionRunning() && steps < 10000)
		{
			logic->updateLogicHandlers(kStep);
			++steps;
		}
		return steps;
	}
};
} // namespace

TEST_F(LevelSlowMotion, InstantRampsJumpStraightToTheScaleAndBack)
{
	logic->runSlowMotion(nullptr, 0.0f, 2.0f * kStep, 0.0f, 0.3f);
	EXPECT_TRUE(logic->isSlowMotionRunning());
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f) << "nothing moves before the first step";
	logic->updateLogicHandlers(kStep);
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.3f);
	runToEnd();
	EXPECT_FALSE(logic->isSlowMotionRunning());
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
}

TEST_F(LevelSlowMotion, ASecondRequestWhileRunningIsIgnored)
{
	logic->runSlowMotion(nullptr, 0.1f, 0.1f, 0.1f, 0.4f);
	for (int i = 0; i < 3; ++i)
		logic->updateLogicHandlers(kStep);
	// Three steps are 0.05 s, half of the 0.1 s ramp, so the scale lies strictly between 1 and
	// 0.4.
	const float midway = scheduler()->getTimeScale();
	EXPECT_LT(midway, 1.0f);
	EXPECT_GT(midway, 0.4f);
	logic->runSlowMotion(nullptr, 0.0f, 0.0f, 0.0f, 0.1f);
	logic->updateLogicHandlers(kStep);
	EXPECT_GT(scheduler()->getTimeScale(), 0.1f) << "the second request did not take over";
	runToEnd();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);

	// Once over, a new one starts.
	logic->runSlowMotion(nullptr, 0.0f, 0.0f, 0.0f, 0.5f);
	logic->updateLogicHandlers(kStep);
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.5f);
	runToEnd();
}

TEST_F(LevelSlowMotion, PauseKeepsTheSlowedScaleAndDestroyingTheLevelResetsIt)
{
	logic->onEnterTransitionDidFinish();
	logic->runSlowMotion(nullptr, 0.0f, 1.0f, 0.0f, 0.25f);
	logic->updateLogicHandlers(kStep);
	logic->pause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
	EXPECT_FLOAT_EQ(logic->getSavedTimeScale(), 0.25f);
	logic->resumeFromPause();
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 0.25f);

	logic->release();
	logic = nullptr;
	EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
}

TEST_F(LevelSlowMotion, PauseKeyIsIgnoredDuringTransitionsAndWhenNotAllowed)
{
	// 0.5 serves as a marker: a pause that took effect would set the scale to 1.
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
