#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Repeat count meaning "until unscheduled".
constexpr unsigned int CC_REPEAT_FOREVER = UINT_MAX - 1;

/// Drives per-frame updates, timed callbacks and queued main-thread work; its time scale applies
/// to everything it drives, the action manager included.
class Scheduler : public Ref {
public:
    /// Priority of the engine's own updates (the action manager), which run before any node's.
    static const int PRIORITY_SYSTEM;
    static const int PRIORITY_NON_SYSTEM_MIN;

    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return _timeScale; }
    /// Scales every dt this scheduler hands out (0 stops time, 0.5 halves it).
    void setTimeScale(float timeScale) { _timeScale = timeScale; }

    /// Steps updates, then timed callbacks, with dt scaled by the time scale.
    void update(float dt);

    /// target->update(dt) every frame; smaller priority first, then registration order.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void schedulePerFrame(const std::function<void(float)>& callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isScheduledUpdate(void* target) const;

    /// callback every interval seconds (0: every frame), repeat + 1 times, the first after delay.
    /// A key already scheduled for the target keeps running with the new interval.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key)
    {
        schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    /// Removes every update and callback of the target.
    void unscheduleAllForTarget(void* target);
    /// Removes everything except the engine's own updates.
    void unscheduleAll();
    /// Removes everything, the engine's own updates included.
    void unscheduleAllWithMinPriority(int minPriority);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /// Queues work for the main thread, run in order at the start of the next frame. Any thread.
    void performFunctionInCocosThread(std::function<void()> function);
    /// Drops queued work that has not run yet.
    void removeAllFunctionsToBePerformedInCocosThread();
    /// Runs the queued work (the director calls it at the start of each frame).
    void runFunctionsToBePerformedInCocosThread();

private:
    void setEntriesPaused(void* target, bool paused);
    struct UpdateEntry {
        std::function<void(float)> callback;
        void* target = nullptr;
        int priority = 0;
        uint64_t order = 0;
        bool paused = false;
        bool removed = false;
    };
    struct TimerEntry {
        std::function<void(float)> callback;
        void* target = nullptr;
        std::string key;
        float interval = 0.0f;
        float delay = 0.0f;
        float elapsed = -1.0f;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        bool useDelay = false;
        bool runForever = false;
        bool paused = false;
        bool removed = false;
    };

    void insertUpdate(UpdateEntry* entry);
    void stepTimer(TimerEntry* timer, float dt);
    void purgeRemoved();

    float _timeScale = 1.0f;
    uint64_t _nextOrder = 0;
    bool _updating = false;
    bool _needsPurge = false;
    std::vector<UpdateEntry*> _updates;        ///< Sorted by (priority, order).
    std::vector<UpdateEntry*> _pendingUpdates; ///< Added while updating; merged after.
    std::vector<TimerEntry*> _timers;
    std::vector<TimerEntry*> _pendingTimers;
    std::vector<void*> _pausedTargets;

    std::mutex _functionsMutex;
    std::vector<std::function<void()>> _functionsToPerform;
    std::vector<std::function<void()>> _functionsRunning;
};

} // namespace engine
