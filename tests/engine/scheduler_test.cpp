/*
 * Runs whole engine frames and checks when the scheduler calls updates, timers and queued
 * functions. A test makes a FrameStepper, starts a scene, schedules work, then calls step and
 * compares what was logged. Recorder nodes push their id into a vector owned by the test, so one
 * vector shows both who ran and in what order. Timers spend their first frame starting their
 * clock, so expected counts for them are one frame behind those for updates.
 */
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// A node whose update records its id (and dt) and may run a hook.
class UpdateRecorder final : public Node {
public:
    // The log is borrowed, so it must outlive the node's last update. The node is autoreleased: a
    // parent or a retain has to take hold of it before the pool lets go.
    static UpdateRecorder* create(std::vector<int>* log, int id)
    {
        auto* node = new UpdateRecorder();
        node->_log = log;
        node->_id = id;
        node->autorelease();
        return node;
    }
    void update(float dt) override
    {
        _log->push_back(_id);
        lastDt = dt;
        totalTime += dt;
        // Runs after the id is logged, so a node whose hook changes the schedule still appears in
        // that frame.
        if (hook) hook();
    }
    std::function<void()> hook;
    float lastDt = 0.0f;
    float totalTime = 0.0f;

private:
    std::vector<int>* _log = nullptr;
    int _id = 0;
};

} // namespace

TEST(Scheduler, UpdatesRunByPriorityThenRegistration)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<int> order;
    // A node's id is its index here, so id 3 has priority -3 and must come first. INT_MAX beside a
    // negative value would also expose a comparison done by subtraction, which overflows.
    const int priorities[] = {5, INT_MAX, 0, -3, 0};
    for (int i = 0; i < 5; ++i) {
        auto* node = UpdateRecorder::create(&order, i);
        scene->addChild(node);
        node->scheduleUpdateWithPriority(priorities[i]);
    }
    stepper.step();
    // -3, then the two priority-0 nodes in registration order, then 5, then INT_MAX.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 0, 1}));
}

// The three nodes share the default priority and run in registration order, so the first one's
// hook acts while the other two are still due in the same frame.
TEST(Scheduler, UnscheduledInsideAnotherUpdateIsNotCalled)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<int> order;
    auto* first = UpdateRecorder::create(&order, 1);
    auto* victim = UpdateRecorder::create(&order, 2);
    auto* removed = UpdateRecorder::create(&order, 3);
    for (auto* n : {first, victim, removed}) {
        scene->addChild(n);
        n->scheduleUpdate();
    }
    first->hook = [&] {
        victim->unscheduleUpdate();
        // The pointer dangles from here on and must not be used again.
        removed->removeFromParentAndCleanup(true); // frees it: it was only held by its parent
        // Clearing the hook destroys the closure that is running, so this has to stay its last
        // statement; the captures are gone afterwards.
        first->hook = nullptr;
    };
    stepper.step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    // A second frame, now without a hook, shows that the two nodes are gone for good and not
    // merely skipped once.
    stepper.step();
    EXPECT_EQ(order, (std::vector<int>{1}));

    // Added during an update: runs from the next frame on.
    auto* late = UpdateRecorder::create(&order, 4);
    first->hook = [&] {
        scene->addChild(late);
        // Priority -10 sorts ahead of the first node, whose turn has already come in this frame.
        // The log therefore stays {1} now and becomes {4, 1} in the next.
        late->scheduleUpdateWithPriority(-10);
        first->hook = nullptr;
    };
    order.clear();
    stepper.step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    order.clear();
    stepper.step();
    EXPECT_EQ(order, (std::vector<int>{4, 1}));
}

TEST(Scheduler, NodesOutsideTheSceneArePaused)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<int> order;
    auto* node = UpdateRecorder::create(&order, 1);
    // No parent holds the node at the start or after its removal, so the test keeps its own
    // reference until the release at the end.
    node->retain();
    node->scheduleUpdate();
    stepper.step();
    EXPECT_TRUE(order.empty());
    scene->addChild(node);
    stepper.step();
    EXPECT_EQ(order.size(), 1u);
    // Passing false removes the node without cleanup, so the silence that follows tests pausing
    // and not the dropping of its schedule.
    node->removeFromParentAndCleanup(false);
    stepper.step();
    EXPECT_EQ(order.size(), 1u);
    node->release();
}

TEST(Scheduler, APausedNodeStaysPausedForWhatItSchedules)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<int> order;
    auto* node = UpdateRecorder::create(&order, 1);
    scene->addChild(node);
    int ticks = 0;
    // Pausing comes before scheduling on purpose: the new update and timer must take over the
    // paused state.
    node->pause();
    node->scheduleUpdate();
    node->schedule([&](float) { ++ticks; }, "tick");
    stepper.step(3);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(ticks, 0);
    node->resume();
    stepper.step(3);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_GE(ticks, 2); // the first tick only starts the timer's clock
}

// Each expected dt is the 0.1 s frame times the scale. At 0.5, five counted steps of 0.05 s make
// 0.25 s, which moves the node 25 of its 100 points.
TEST(Scheduler, TimeScaleAppliesToUpdatesAndActions)
{
    struct Case {
        float scale;
        float expectedDt;
    };
    for (Case c : {Case{1.0f, 0.1f}, Case{0.5f, 0.05f}, Case{0.0f, 0.0f}}) {
        FrameStepper stepper(0.1f);
        Scene* scene = stepper.runScene();
        std::vector<int> order;
        auto* node = UpdateRecorder::create(&order, 1);
        scene->addChild(node);
        node->scheduleUpdate();
        node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
        Director::getInstance()->getScheduler()->setTimeScale(c.scale);
        stepper.step(6); // the action's first step only starts its clock
        EXPECT_FLOAT_EQ(node->lastDt, c.expectedDt) << "scale " << c.scale;
        // Five counted steps of scaled dt on a one-second move of 100.
        EXPECT_NEAR(node->getPositionX(), 100.0f * 5.0f * c.expectedDt, 0.01f) << "scale " << c.scale;
    }
}

TEST(Scheduler, KeyedCallbacksHonourIntervalRepeatAndDelay)
{
    FrameStepper stepper(0.1f);
    Scene* scene = stepper.runScene();
    Node* node = Node::create();
    scene->addChild(node);

    int every = 0;
    int limited = 0;
    int once = 0;
    node->schedule([&](float) { ++every; }, "every");
    // The repeat count excludes the first run, so 2 means three runs, at about 0.2, 0.4 and 0.6 s,
    // well inside the ten counted frames.
    node->schedule([&](float) { ++limited; }, 0.2f, 2, 0.0f, "limited"); // three times in all
    // The delay falls between two frames, so the call comes with the frame that reaches 0.3 s. Its
    // key is dropped afterwards.
    node->scheduleOnce([&](float) { ++once; }, 0.25f, "once");
    EXPECT_TRUE(node->isScheduled("once"));

    // The first frame after scheduling only starts the timers.
    stepper.step();
    EXPECT_EQ(every, 0);
    stepper.step(10);
    EXPECT_EQ(every, 10);
    EXPECT_EQ(limited, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("once"));

    // A callback unscheduling itself is not called again.
    int self = 0;
    node->schedule([&](float) { ++self; node->unschedule("self"); }, "self");
    stepper.step(5);
    EXPECT_EQ(self, 1);

    node->unscheduleAllCallbacks();
    // The counter kept rising during the previous steps, so it is compared with a fresh snapshot.
    int before = every;
    stepper.step(3);
    EXPECT_EQ(every, before);
}

TEST(Scheduler, PerformFunctionInCocosThreadFromManyThreads)
{
    FrameStepper stepper;
    stepper.runScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int kThreads = 4;
    constexpr int kCalls = 1000;
    // Filled and read on the stepping thread, since the queued functions run inside step; that is
    // why no lock guards it.
    std::vector<std::vector<int>> seen(kThreads);
    int offMainThread = 0;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is copied because the loop variable changes while the thread runs. The rest is
        // captured by reference and stays valid until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                scheduler->performFunctionInCocosThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Frames run while the workers are still queueing.
    for (int frame = 0; frame < 100000; ++frame) {
        stepper.step();
        size_t total = 0;
        for (auto& s : seen) total += s.size();
        if (total == static_cast<size_t>(kThreads * kCalls)) break;
        std::this_thread::yield();
    }
    for (auto& th : threads) {
        th.join();
    }
    // Picks up calls still queued if the loop ran out of frames.
    stepper.step();
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kCalls)) << "thread " << t;
        // Order is checked within one thread's calls; how the threads interleave is left open.
        for (int i = 0; i < kCalls; ++i) {
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
        }
    }
}

TEST(Scheduler, QueuedWorkRunsAtTheStartOfTheNextFrame)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<int> order;
    auto* node = UpdateRecorder::create(&order, 1);
    scene->addChild(node);
    node->scheduleUpdate();
    // Queued after the update was scheduled, yet logged before it. The empty log below shows that
    // even a call from the main thread is deferred.
    Director::getInstance()->getScheduler()->performFunctionInCocosThread([&] { order.push_back(0); });
    EXPECT_TRUE(order.empty());
    stepper.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

namespace {
// A node ticking through a member-function callback.
class Ticker final : public Node {
public:
    static Ticker* create()
    {
        auto* node = new Ticker();
        node->autorelease();
        return node;
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};
} // namespace

// The member function pointer identifies the timer, so the same selector serves to schedule, query
// and unschedule without a string key.
TEST(Scheduler, SelectorCallbacksAreTheirOwnKeys)
{
    FrameStepper stepper(0.1f);
    Scene* scene = stepper.runScene();
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(CC_SCHEDULE_SELECTOR(Ticker::tick), 0.2f);
    EXPECT_TRUE(ticker->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick)));
    stepper.step(5); // one frame to start, then 0.4 s
    EXPECT_EQ(ticker->ticks, 2);
    ticker->unschedule(CC_SCHEDULE_SELECTOR(Ticker::tick));
    stepper.step(5);
    EXPECT_EQ(ticker->ticks, 2);
}
