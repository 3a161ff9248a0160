/*
 * Gives each worker its own thread, queue and lock, so tasks sent to different workers do not
 * contend. enqueue picks a worker through getFreeWorker, and addTask wakes that worker's thread,
 * which runs its tasks in order in run. Destroying a worker lets its queue drain before the thread
 * is joined.
 */
#include "app/services/ThreadPool.h"

#include "app/services/Logger.h"

ThreadPool::Worker::Worker()
    : _thread(&Worker::run, this)
{
}

ThreadPool::Worker::~Worker()
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        _running = false;
        _wakeUp.notify_one();
    }
    if (_thread.joinable())
        _thread.join();
}

void ThreadPool::Worker::addTask(const std::function<void()>& task)
{
    std::lock_guard<std::mutex> guard(_lock);
    _tasks.push_back(task);
    _wakeUp.notify_one();
}

size_t ThreadPool::Worker::getQueueSize()
{
    std::lock_guard<std::mutex> guard(_lock);
    return _tasks.size();
}

void ThreadPool::Worker::run()
{
    std::unique_lock<std::mutex> lock(_lock);
    for (;;)
    {
        while (_tasks.empty())
        {
            if (!_running)
                return;
            _wakeUp.wait(lock);
        }
        while (!_tasks.empty())
        {
            // The task stays at the front while it runs, so getQueueSize still counts it and a
            // busy worker does not look idle. The lock is released meanwhile, so addTask can
            // append.
            std::function<void()> task = _tasks.front();
            lock.unlock();
            if (task)
                task();
            lock.lock();
            _tasks.pop_front();
        }
        // Checked only once the queue is empty, so tasks queued before shutdown still run.
        if (!_running)
            return;
    }
}

ThreadPool::ThreadPool(int workerCount)
{
    for (int i = 0; i < workerCount; ++i)
        _workers.push_back(std::make_shared<Worker>());
}

ThreadPool::~ThreadPool()
{
    _workers.clear();
}

std::shared_ptr<ThreadPool::Worker> ThreadPool::getFreeWorker()
{
    std::shared_ptr<Worker> best;
    size_t bestSize = 0;
    for (const std::shared_ptr<Worker>& worker : _workers)
    {
        const size_t size = worker->getQueueSize();
        if (size == 0)
            return worker;
        // The strict comparison keeps the first of equals: sizes 3, 1, 1 give the second worker.
        if (!best || size < bestSize)
        {
            best = worker;
            bestSize = size;
        }
    }
    return best;
}

void ThreadPool::logRefusedTask()
{
    Logger::getInstance()->log("ThreadPool - no workers, task refused");
}
