#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A small fixed set of worker threads, each with its own queue; every owner (logo scene,
// loading scene, state-file storage, video player) keeps its own pool.
class ThreadPool final
{
public:
    // One worker thread and its queue; tasks of one worker run one after another in order.
    class Worker final
    {
    public:
        Worker();
        ~Worker();
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

        /// Appends a task and wakes the thread.
        void addTask(const std::function<void()>& task);
        /// Queued tasks, the running one included.
        size_t getQueueSize();

    private:
        void run();

        bool _running = true;
        std::condition_variable _wakeUp;
        std::deque<std::function<void()>> _tasks;
        std::mutex _lock;
        std::thread _thread;
    };

    explicit ThreadPool(int workerCount);
    /// Waits until every queued task has run.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// The first idle worker, else the one with the shortest queue; empty without workers.
    std::shared_ptr<Worker> getFreeWorker();

    /// Runs the callable on a free worker. A pool without workers refuses the work:
    /// the returned future then holds false at once.
    template <typename F>
    std::future<bool> enqueue(F&& callable);

    size_t getWorkerCount() const { return _workers.size(); }

private:
    static void logRefusedTask();

    std::vector<std::shared_ptr<Worker>> _workers;
};

template <typename F>
std::future<bool> ThreadPool::enqueue(F&& callable)
{
    auto task = std::make_shared<std::packaged_task<bool()>>(std::forward<F>(callable));
    std::future<bool> result = task->get_future();
    std::shared_ptr<Worker> worker = getFreeWorker();
    if (!worker)
    {
        logRefusedTask();
        std::promise<bool> refused;
        refused.set_value(false);
        return refused.get_future();
    }
    worker->addTask([task]() { (*task)(); });
    return result;
}
