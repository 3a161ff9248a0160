/*
 * Checks how the pool picks a worker, keeps order, returns results and shuts down. Tasks held at a
 * gate keep workers busy for as long as a test needs, and leaving a pool's scope joins its
 * workers, after which results can be read without locks.
 */
#include "app/services/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace
{
// A gate the tests hold workers at.
struct Gate
{
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;

    void wait()
    {
        // The predicate covers both a release that came before the wait and a spurious wake-up.
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return open; });
    }
    void release()
    {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        changed.notify_all();
    }
};
} // namespace

TEST(ThreadPool, PicksIdleWorkersThenTheShortestQueue)
{
    // The gate outlives the pool, whose workers still leave it while the pool joins them.
    Gate gate;
    ThreadPool pool(3);
    std::vector<std::shared_ptr<ThreadPool::Worker>> chosen;
    for (int i = 0; i < 3; ++i)
    {
        // Picking and queueing are separate steps so that the test sees which worker was chosen.
        // The gated task then keeps that worker busy for the next pick.
        chosen.push_back(pool.getFreeWorker());
        chosen.back()->addTask([&gate] { gate.wait(); });
    }
    EXPECT_NE(chosen[0], chosen[1]);
    EXPECT_NE(chosen[1], chosen[2]);
    EXPECT_NE(chosen[0], chosen[2]);
    // All busy with one task each: the first in order wins among equals.
    EXPECT_EQ(pool.getFreeWorker(), chosen[0]);
    // Worker 0 now has two tasks and the others one, so the first of the shorter queues is worker
    // 1.
    chosen[0]->addTask([] {});
    EXPECT_EQ(pool.getFreeWorker(), chosen[1]);
    // Must come before the pool is destroyed, as its destructor joins workers that would otherwise
    // wait at the gate for good.
    gate.release();
}

TEST(ThreadPool, DestructorRunsEveryQueuedTask)
{
    std::atomic<int> done{0};
    {
        // The inner scope destroys the pool while most tasks are likely still queued, so the count
        // of 50 depends on the destructor finishing them.
        ThreadPool pool(2);
        for (int i = 0; i < 50; ++i)
        {
            pool.enqueue([&done] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++done;
                return true;
            });
        }
    }
    EXPECT_EQ(done.load(), 50);
}

TEST(ThreadPool, TasksOfOneWorkerRunInOrderAndMayQueueMore)
{
    // Needs no lock: the pool's single worker is the only writer, and the test reads it after the
    // pool has joined that worker.
    std::vector<int> order;
    std::promise<void> nestedRan;
    {
        ThreadPool pool(1);
        for (int i = 0; i < 20; ++i)
            pool.enqueue([&order, i] { order.push_back(i); return true; });
        pool.enqueue([&pool, &nestedRan] {
            pool.enqueue([&nestedRan] { nestedRan.set_value(); return true; });
            return true;
        });
        // Waits inside the scope, so the nested task is queued while the pool is still alive. The
        // time limit keeps the wait itself from lasting forever.
        ASSERT_EQ(nestedRan.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    }
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(ThreadPool, PoolWithoutWorkersRefusesWork)
{
    ThreadPool pool(0);
    EXPECT_EQ(pool.getFreeWorker(), nullptr);
    bool ran = false;
    std::future<bool> result = pool.enqueue([&ran] { ran = true; return true; });
    // A zero wait only asks whether the future is ready: the refusal must be there at once, with
    // the value false and the task never run.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(result.get());
    EXPECT_FALSE(ran);
}

TEST(ThreadPool, EnqueueGivesTheResult)
{
    ThreadPool pool(2);
    EXPECT_TRUE(pool.enqueue([] { return true; }).get());
    EXPECT_FALSE(pool.enqueue([] { return false; }).get());
}
