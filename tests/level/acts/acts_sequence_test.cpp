/*
 * Drives the act classes by hand, mostly in fixed steps of 1/60 s, and checks when they start,
 * tick, finish and are deleted. Most tests pass an act through Harness::run, which installs the
 * finish callback ahead of start and begin, then call update themselves and compare counters.
 * ProbeAct serves as an act whose end the test decides, while the random delay tests call begin
 * directly because that act starts a new cycle each time it is armed. The handler tests share the
 * EntityManager singleton, so their fixture destroys it around each test.
 */
#include "level/acts/ActsHandler.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/CustomAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/RandomDelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/acts/SpawnAct.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actssequencetest
{
constexpr float kStep = 1.0f / 60.0f;

/// Runs acts the way a runner does: listener, start, begin; counts its own finishes.
struct Harness
{
	int finished = 0;

	// The callback goes in first because some acts finish inside begin, such as an empty sequence
	// or a SimpleAct; set any later, it would miss that finish. It captures this, so the harness
	// must be alive whenever the act can finish.
	void run(BaseAct& act)
	{
		act.onFinished = [this]() { ++finished; };
		act.start();
		act.begin();
	}
};

/// Counts how often the act was started, stopped and deleted.
struct ProbeAct final : BaseAct
{
	// Optional counter that belongs to the test. The destructor writes through it, so it has to
	// outlive the act and whatever owns the act.
	int* deleted;
	int starts = 0;
	int stops = 0;
	int updates = 0;
	// While false the act runs on without end; once true, the next update counts itself and then
	// finishes.
	bool finishOnUpdate = false;
	explicit ProbeAct(int* deletedCounter = nullptr) : deleted(deletedCounter) {}
	~ProbeAct() override
	{
		if (deleted)
			++*deleted;
	}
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
	// Left empty so that beginning never finishes the probe; only update can.
	void begin() override {}
	void update(float) override
	{
		++updates;
		if (finishOnUpdate)
			finish();
	}
};

TEST(ActsSequence, DelaysAndCallsKeepFixedStepTiming)
{
	std::vector<std::string> log;
	int step = 0;
	auto* second = new DelayAct(0.5f);
	// Both lambdas hold step by reference, so they log the loop counter at the moment of the call,
	// not its value when the sequence was built.
	SequenceAct sequence{new DelayAct(1.0f), new SimpleAct([&]() { log.push_back("f@" + std::to_string(step)); }),
	                     new SimpleAct([&]() { log.push_back("g@" + std::to_string(step)); }), second};
	Harness harness;
	harness.run(sequence);
	EXPECT_EQ(sequence.getState(), ActState::Running);
	int finishedAt = 0;
	// The limit of 200 ends the loop even if the sequence never finishes. finishedAt is taken
	// inside the body because step is raised once more before the condition stops the loop: a
	// finish in update 91 leaves step at 92.
	for (step = 1; step <= 200 && harness.finished == 0; ++step)
	{
		sequence.update(kStep);
		if (harness.finished)
			finishedAt = step;
	}
	// Sixty additions of the float 1/60 stay just below 1.0: the first delay ends at update 61,
	// both calls run in that update, and the second delay counts 30 of its own updates.
	ASSERT_EQ(log.size(), 2u);
	EXPECT_EQ(log[0], "f@61");
	EXPECT_EQ(log[1], "g@61");
	// The second delay is begun during update 61 but gets its first update in 62, so its 30th is
	// update 91.
	EXPECT_EQ(finishedAt, 61 + 30);
	EXPECT_EQ(sequence.getState(), ActState::Finished);
	EXPECT_EQ(harness.finished, 1);

	// Beginning again restarts from the first child.
	log.clear();
	sequence.begin();
	EXPECT_EQ(sequence.getCurrent(), 0);
	EXPECT_EQ(sequence.getState(), ActState::Running);
}

TEST(ActsSequence, EmptyCompositesFinishAtTheirOwnMoments)
{
	Harness seqHarness;
	SequenceAct emptySequence{};
	seqHarness.run(emptySequence);
	EXPECT_EQ(seqHarness.finished, 1) << "an empty sequence finishes inside begin";
	EXPECT_EQ(emptySequence.getState(), ActState::Finished);

	Harness spawnHarness;
	SpawnAct emptySpawn{};
	spawnHarness.run(emptySpawn);
	EXPECT_EQ(spawnHarness.finished, 0) << "an empty spawn waits for its first update";
	emptySpawn.update(kStep);
	EXPECT_EQ(spawnHarness.finished, 1);
	EXPECT_EQ(emptySpawn.getState(), ActState::Finished);
}

TEST(ActsSequence, StartingASequenceStartsAllChildrenAtOnce)
{
	int deleted = 0;
	auto* a = new ProbeAct(&deleted);
	auto* b = new ProbeAct(&deleted);
	{
		// The null entry is dropped, which leaves two children out of three arguments. The inner
		// scope ends the sequence before the deletions are counted.
		SequenceAct sequence{a, nullptr, b};
		EXPECT_EQ(sequence.getChildren().size(), 2u);
		sequence.start();
		EXPECT_EQ(a->starts, 1);
		EXPECT_EQ(b->starts, 1);
		sequence.begin();
		// The first probe does not finish, so the sequence cannot move on and the second one stays
		// without updates although it was started.
		sequence.update(kStep);
		EXPECT_EQ(a->updates, 1);
		EXPECT_EQ(b->updates, 0) << "only the current child is updated";
		sequence.stop();
		EXPECT_EQ(a->stops, 1);
		EXPECT_EQ(b->stops, 1);
	}
	EXPECT_EQ(deleted, 2) << "a composite owns its children";
}

TEST(ActsDelay, TickGetsDtExceptOnTheFinishingUpdateAndExcessIsDropped)
{
	std::vector<float> ticks;
	// The sums run 0.02, 0.04, 0.06: the first two stay below 0.05 and tick, the third passes it
	// and finishes without a tick. The 0.01 left over goes nowhere.
	DelayAct delay(0.05f, [&](float dt) { ticks.push_back(dt); });
	Harness harness;
	harness.run(delay);
	delay.update(0.02f);
	delay.update(0.02f);
	EXPECT_EQ(harness.finished, 0);
	delay.update(0.02f);
	EXPECT_EQ(harness.finished, 1);
	ASSERT_EQ(ticks.size(), 2u);
	EXPECT_FLOAT_EQ(ticks[0], 0.02f);
	EXPECT_FLOAT_EQ(ticks[1], 0.02f);
	// The end of a delay shows through its finish callback, not through its state, which matters
	// to a composite that has to keep track of its children.
	EXPECT_EQ(delay.getState(), ActState::NotStarted) << "a delay never reports a state change";

	DelayAct zero(0.0f);
	Harness zeroHarness;
	zeroHarness.run(zero);
	EXPECT_EQ(zeroHarness.finished, 0) << "a zero delay finishes at its first update, not in begin";
	zero.update(kStep);
	EXPECT_EQ(zeroHarness.finished, 1);
}

TEST(ActsCondition, ConditionIsFirstAskedAtTheFirstUpdate)
{
	int asked = 0;
	float seenDt = 0.0f;
	bool open = false;
	ConditionAct condition([&](float dt) {
		++asked;
		seenDt = dt;
		return open;
	});
	Harness harness;
	harness.run(condition);
	EXPECT_EQ(asked, 0);
	condition.update(kStep);
	EXPECT_EQ(asked, 1);
	EXPECT_FLOAT_EQ(seenDt, kStep);
	EXPECT_EQ(harness.finished, 0);
	open = true;
	condition.update(kStep);
	EXPECT_EQ(harness.finished, 1);
	EXPECT_EQ(condition.getState(), ActState::Finished);

	// Missing callables are skipped, not called.
	ConditionAct empty(nullptr);
	Harness emptyHarness;
	emptyHarness.run(empty);
	empty.update(kStep);
	EXPECT_EQ(emptyHarness.finished, 0);
	// The two missing callables differ in outcome: without a condition the act stays unfinished,
	// without an action it still finishes inside begin.
	SimpleAct noAction(nullptr);
	Harness simpleHarness;
	simpleHarness.run(noAction);
	EXPECT_EQ(simpleHarness.finished, 1);
}

TEST(ActsCustom, UpdateThenDoneThenFinish)
{
	std::vector<std::string> log;
	int steps = 0;
	CustomAct act;
	act.onBegin = [&]() { log.push_back("begin"); };
	act.onUpdate = [&](float) {
		++steps;
		log.push_back("update");
	};
	// Asked after onUpdate within the same update: the second update raises steps to 2, and the
	// act is done there and then, without a third.
	act.isDone = [&]() { return steps >= 2; };
	act.onDone = [&]() { log.push_back("done"); };
	Harness harness;
	harness.run(act);
	act.update(kStep);
	act.update(kStep);
	EXPECT_EQ(harness.finished, 1);
	EXPECT_EQ(log, (std::vector<std::string>{"begin", "update", "update", "done"}));
}

TEST(ActsSpawn, FinishesTheStepAfterItsLastChildAndKeepsUpdatingStatelessChildren)
{
	bool open = false;
	int conditionCalls = 0;
	auto* condition = new ConditionAct([&](float) {
		++conditionCalls;
		return open;
	});
	int delayTicks = 0;
	// With a length of two steps, the first update reaches 1/60 and ticks, and the second reaches
	// 2/60 and finishes without ticking.
	auto* delay = new DelayAct(2.0f * kStep, [&](float) { ++delayTicks; });
	SpawnAct spawn{condition, delay};
	Harness harness;
	harness.run(spawn);

	spawn.update(kStep);
	spawn.update(kStep); // the delay finishes here
	open = true;
	spawn.update(kStep); // the condition finishes here
	EXPECT_EQ(harness.finished, 0);
	EXPECT_EQ(conditionCalls, 3);
	spawn.update(kStep); // all flags set: finish without updating anyone
	EXPECT_EQ(harness.finished, 1);
	EXPECT_EQ(spawn.getState(), ActState::Finished);
	EXPECT_EQ(conditionCalls, 3) << "a finished condition is not updated again";
	EXPECT_EQ(delayTicks, 1) << "the delay ticked once before finishing and not on its finishing update";
}

TEST(ActsSpawn, FinishedDelayChildKeepsBeingUpdatedUntilTheSpawnEnds)
{
	// The probe holds the spawn open, so the delay can be watched after its own end.
	auto* probe = new ProbeAct();
	auto* delay = new DelayAct(kStep);
	SpawnAct spawn{probe, delay};
	Harness harness;
	harness.run(spawn);
	spawn.update(kStep); // delay done
	spawn.update(kStep);
	EXPECT_EQ(probe->updates, 2);
	EXPECT_GE(delay->getElapsed(), 2.0f * kStep - 1e-6f) << "the finished delay still counted";
	probe->finishOnUpdate = true;
	// The probe finishes in this update, but the spawn looks for finished children before
	// updating, so it takes the next update to end.
	spawn.update(kStep);
	spawn.update(kStep);
	EXPECT_EQ(harness.finished, 1);
}

TEST(ActsRandomDelay, RunsCyclesOnlyWhenReady)
{
	int cycles = 0;
	// Equal bounds leave nothing to chance: the drawn delay must be 0.1.
	RandomDelayAct act(0.1f, 0.1f, [&]() { ++cycles; }, nullptr);
	act.begin();
	EXPECT_EQ(cycles, 0) << "not armed yet";
	act.setReady(true);
	// Begin uses up the ready flag and runs the cycle at once; the wait that follows sets the flag
	// again.
	act.begin();
	EXPECT_EQ(cycles, 1);
	EXPECT_FALSE(act.isReady());
	EXPECT_FLOAT_EQ(act.getDrawnDelay(), 0.1f);
	int updates = 0;
	while (!act.isReady() && updates < 100)
	{
		act.update(kStep);
		++updates;
	}
	// The wait is counted in float sums of the fixed step, like any delay.
	int expected = 0;
	// Repeats the delay's own float additions instead of naming a fixed count, since rounding
	// decides which step reaches 0.1.
	for (float elapsed = 0.0f; elapsed < 0.1f; elapsed += kStep)
		++expected;
	EXPECT_EQ(updates, expected);
	EXPECT_EQ(act.getState(), ActState::NotStarted) << "it never finishes";

	act.setDelays(0.5f, 1.5f);
	// No setReady is needed here, because the loop above ran until the act was ready again. The
	// new bounds apply to the delay drawn by this begin.
	act.begin();
	EXPECT_EQ(cycles, 2);
	EXPECT_GE(act.getDrawnDelay(), 0.5f);
	EXPECT_LE(act.getDrawnDelay(), 1.5f);
}

TEST(ActsRandomDelay, WaitsForItsConditionBeforeTheDelay)
{
	bool open = false;
	RandomDelayAct act(kStep, kStep, nullptr, [&](float) { return open; });
	act.setReady(true);
	act.begin();
	// Five steps are five times the delay, so a flag that is still false shows that no waiting
	// time counts before the condition holds.
	for (int i = 0; i < 5; ++i)
		act.update(kStep);
	EXPECT_FALSE(act.isReady());
	open = true;
	act.update(kStep); // the condition holds: the delay begins
	act.update(kStep); // the delay ends, ready is set
	EXPECT_TRUE(act.isReady());
}

TEST(ActsRandomDelay, UnitFloatsStayInRange)
{
	for (int i = 0; i < 1000; ++i)
	{
		const float f = RandomDelayAct::nextUnitFloat();
		EXPECT_GE(f, 0.0f);
		EXPECT_LE(f, 1.0f);
	}
}

// Handlers register themselves with the singleton, so a fresh one keeps registrations from passing
// between tests. Handlers local to a test body are already gone when TearDown runs.
struct ActsHandlerFixture : ::testing::Test
{
	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }
};

TEST_F(ActsHandlerFixture, RegistersWhileActsRunAndOwnsThem)
{
	int deleted = 0;
	{
		ActsHandler handler;
		// An act that finishes inside runAct leaves the handler unregistered.
		int calls = 0;
		auto* simple = new SimpleAct([&]() { ++calls; });
		handler.runAct(simple);
		EXPECT_EQ(calls, 1);
		EXPECT_EQ(handler.getActCount(), 0u);
		EXPECT_FALSE(EntityManager::getInstance()->contains(&handler));
		// The pointer may still be used here because the handler keeps a finished act until its
		// own end.
		EXPECT_TRUE(handler.owns(simple));

		auto* probe = new ProbeAct(&deleted);
		handler.runAct(probe);
		EXPECT_EQ(probe->starts, 1);
		EXPECT_TRUE(EntityManager::getInstance()->contains(&handler));
		EntityManager::getInstance()->fixedUpdateAll(kStep);
		EXPECT_EQ(probe->updates, 1);

		probe->finishOnUpdate = true;
		// Called directly this time; the handler drops the finished act and, with none left
		// running, takes itself out of the manager.
		handler.fixedUpdate(kStep);
		EXPECT_EQ(probe->stops, 1);
		EXPECT_EQ(handler.getActCount(), 0u);
		EXPECT_FALSE(EntityManager::getInstance()->contains(&handler));
		EXPECT_EQ(deleted, 0) << "finished acts stay owned";

		// Removing an act that does not run changes nothing.
		handler.removeAct(probe);
		// The single stop is the one from finishing, so the removal did not add a second.
		EXPECT_EQ(probe->stops, 1);
	}
	EXPECT_EQ(deleted, 1);
}

TEST_F(ActsHandlerFixture, ActsAddedOrRemovedDuringTheWalk)
{
	ActsHandler handler;
	auto* late = new ProbeAct();
	auto* first = new CustomAct();
	bool ranLate = false;
	// The flag lets the act be run once only; without it each later walk would run the same act
	// again.
	first->onUpdate = [&](float) {
		if (!ranLate)
		{
			ranLate = true;
			handler.runAct(late);
		}
	};
	handler.runAct(first);
	handler.fixedUpdate(kStep);
	EXPECT_EQ(late->updates, 1) << "an act run during the walk is updated later in the same walk";

	// The act behind one that finishes is skipped for that walk only.
	auto* finisher = new ProbeAct();
	auto* behind = new ProbeAct();
	ActsHandler second;
	second.runAct(finisher);
	second.runAct(behind);
	// The finishing act has to stand ahead of the other, since the skip only concerns an act that
	// comes later in the walk.
	finisher->finishOnUpdate = true;
	second.fixedUpdate(kStep);
	EXPECT_EQ(finisher->updates, 1);
	EXPECT_EQ(behind->updates, 0);
	second.fixedUpdate(kStep);
	EXPECT_EQ(behind->updates, 1);
}
} // namespace actssequencetest
