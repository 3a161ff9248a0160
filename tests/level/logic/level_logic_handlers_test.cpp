/*
 * Exercises how a level logic runs and owns its handlers and acts. Adding a handler starts it, an
 * update pass steps the running ones and removing stops it, but deletion waits until the logic is
 * destroyed, and a disowned handler is not deleted even then. Most tests call updateLogicHandlers
 * directly with a fixed step, so the result does not depend on frame timing. Counters show what
 * was called; those for deletion live outside the handler so that they can be read after it is
 * gone.
 */
#include "../LevelLogicTestSupport.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "level/acts/DelayAct.h"
#include "support/FrameStepper.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace levellogichandlerstest
{
constexpr float kStep = 1.0f / 60.0f;

struct LevelLogicHandlers : ::testing::Test
{
	FrameStepper frames;
	TestLevel level;
	TestLevelLogic* logic = nullptr;
	std::vector<std::string> log;

	void SetUp() override
	{
		// The entity manager is shared by the whole process, so it is dropped before the logic is
		// made and again after its release; entities of one test must not reach the next.
		EntityManager::destroyInstance();
		logic = level.makeLogic();
	}
	void TearDown() override
	{
		// Null once a test has called destroyLogic; a second release would touch a deleted object.
		if (logic)
			logic->release();
		EntityManager::destroyInstance();
	}
	// Gives up the fixture's reference so that the destructor's effects can be checked inside the
	// test, and clears the pointer for TearDown.
	void destroyLogic()
	{
		logic->release();
		logic = nullptr;
	}
};

TEST_F(LevelLogicHandlers, AHandlerAddedTwiceRunsTwiceAndIsDeletedOnce)
{
	int deleted = 0;
	auto* handler = new RecordingHandler(&log, "h");
	handler->deleted = &deleted;
	logic->addLogicHandler(handler);
	logic->addLogicHandler(handler);
	EXPECT_EQ(handler->starts, 2);
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(handler->updates, 2);
	EXPECT_FLOAT_EQ(handler->lastDt, kStep);

	// Takes away one of the two running entries: the next pass raises updates from 2 to 3, not to
	// 4, and the handler is still owned once.
	logic->removeLogicHandler(handler);
	EXPECT_EQ(handler->stops, 1);
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(handler->updates, 3);
	EXPECT_EQ(logic->getOwnedHandlers().size(), 1u);

	logic->removeLogicHandler(handler);
	logic->removeLogicHandler(handler); // not running: no stop
	EXPECT_EQ(handler->stops, 2);
	EXPECT_EQ(deleted, 0) << "removing never deletes";
	destroyLogic();
	EXPECT_EQ(deleted, 1);
}

TEST_F(LevelLogicHandlers, AFinishingActSkipsTheHandlerBehindItForOneStep)
{
	// The delay is exactly one step, so the act ends in the first pass.
	auto* act = new DelayAct(kStep);
	auto* behind = new RecordingHandler(&log, "behind");
	logic->runAct(act);
	logic->addLogicHandler(behind);
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(behind->updates, 0);
	EXPECT_EQ(logic->getRunningHandlers().size(), 1u);
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(behind->updates, 1);

	// A handler added during the pass is updated in that same pass.
	auto* late = new RecordingHandler(&log, "late");
	struct Adder final : LogicHandler
	{
		BaseLevelLogic* logic;
		LogicHandler* late;
		// Limits the add to the first update. Adding again would start the late handler once more
		// and give it a second running entry.
		bool done = false;
		bool start() override { return true; }
		bool stop() override { return true; }
		void update(float) override
		{
			if (!done)
				logic->addLogicHandler(late);
			done = true;
		}
	};
	auto* adding = new Adder();
	adding->logic = logic;
	adding->late = late;
	logic->addLogicHandler(adding);
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(late->updates, 1);
}

TEST_F(LevelLogicHandlers, RunActOfASimpleActStartsAndStopsItWithinTheCall)
{
	int calls = 0;
	int deleted = 0;
	struct CountedSimple final : BaseAct
	{
		int* calls;
		int* deleted;
		int starts = 0;
		int stops = 0;
		CountedSimple(int* c, int* d) : calls(c), deleted(d) {}
		~CountedSimple() override { ++*deleted; }
		bool start() override
		{
			++starts;
			return true;
		}
		bool stop() override
		{
			++stops;
			return true;
		}
		// Finishing inside begin lets runAct return with the act already stopped and out of the
		// running list.
		void begin() override
		{
			++*calls;
			finish();
		}
	};
	auto* act = new CountedSimple(&calls, &deleted);
	logic->runAct(act);
	EXPECT_EQ(calls, 1);
	EXPECT_EQ(act->starts, 1);
	EXPECT_EQ(act->stops, 1);
	EXPECT_TRUE(logic->getRunningHandlers().empty());
	// Running it again is allowed; it is still owned once.
	logic->runAct(act);
	// The act may be used again because finishing does not delete it; the logic keeps it until its
	// own end.
	EXPECT_EQ(calls, 2);
	EXPECT_EQ(logic->getOwnedHandlers().size(), 1u);
	EXPECT_EQ(deleted, 0);
	destroyLogic();
	EXPECT_EQ(deleted, 1);
}

TEST_F(LevelLogicHandlers, CameraHandlerSwitchAndClear)
{
	auto* first = new RecordingHandler(&log, "first");
	auto* second = new RecordingHandler(&log, "second");
	logic->setCameraHandler(first);
	logic->setCameraHandler(second);
	EXPECT_EQ(first->stops, 1);
	EXPECT_EQ(second->starts, 1);
	EXPECT_EQ(logic->getCameraHandler(), second);
	logic->setCameraHandler(nullptr);
	EXPECT_EQ(second->stops, 1);
	EXPECT_EQ(logic->getCameraHandler(), nullptr);
	// Neither the replaced handler nor the cleared one may stay in the running list.
	EXPECT_TRUE(logic->getRunningHandlers().empty());
}

TEST_F(LevelLogicHandlers, DestroyingTheLevelResetsTheTimeScaleAndTheEntityManager)
{
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	// A value other than 1, so that the reset on destruction shows.
	scheduler->setTimeScale(0.25f);
	EntityManager* before = EntityManager::getInstance();
	EXPECT_NE(before, nullptr);
	destroyLogic();
	EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 1.0f);
	EXPECT_EQ(EntityManager::peekInstance(), nullptr);
}

TEST_F(LevelLogicHandlers, DisownedHandlersAreLeftToTheirOwner)
{
	int deleted = 0;
	auto handler = std::make_unique<RecordingHandler>(&log, "borrowed");
	handler->deleted = &deleted;
	logic->addLogicHandler(handler.get());
	// Has to come before the logic is destroyed, or both the logic and the unique_ptr would delete
	// the handler. Disowning does not stop it: the next pass still updates it.
	logic->disownLogicHandler(handler.get());
	logic->updateLogicHandlers(kStep);
	EXPECT_EQ(handler->updates, 1);
	destroyLogic();
	EXPECT_EQ(deleted, 0);
}
} // namespace levellogichandlerstest
