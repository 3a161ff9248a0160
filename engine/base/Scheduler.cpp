/*
 * Runs callbacks from the main loop: per-frame updates in priority order, then timers, and
 * separately a queue of functions handed over from other threads. update() raises _updating, and
 * while it is set additions wait in the pending lists and removals only flag entries, so the lists
 * being walked keep their size and their entries. purgeRemoved() later frees the flagged entries,
 * and update() merges the pending ones. Pausing marks a target's entries and also remembers the
 * target, so that later entries start paused. Only the function queue is guarded by a mutex; the
 * rest must stay on one thread.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <climits>

namespace engine {

const int Scheduler::PRIORITY_SYSTEM = INT_MIN;
const int Scheduler::PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

Scheduler::Scheduler()
{
    _updates.reserve(64);
    _timers.reserve(64);
    _functionsToPerform.reserve(32);
}

Scheduler::~Scheduler()
{
    // Entries are owned by raw pointer and sit in just one of these four lists, so each is deleted
    // once.
    for (UpdateEntry* e : _updates) delete e;
    for (UpdateEntry* e : _pendingUpdates) delete e;
    for (TimerEntry* t : _timers) delete t;
    for (TimerEntry* t : _pendingTimers) delete t;
}

// ---------------------------------------------------------------- per-frame updates

void Scheduler::schedulePerFrame(const std::function<void(float)>& callback, void* target, int priority, bool paused)
{
    // A target has at most one update: scheduling again replaces it (and its priority).
    for (UpdateEntry* e : _updates) {
        if (e->target == target && !e->removed) {
            // Returning here also ignores the new callback and paused flag; unschedule first to
            // change them.
            if (e->priority == priority) {
                // Same slot kept (never swap a callback that may be running right now).
                return;
            }
            e->removed = true;
            _needsPurge = true;
        }
    }
    // An update added earlier in the same frame is still here, and must be found too or the target
    // would get two.
    for (UpdateEntry* e : _pendingUpdates) {
        if (e->target == target && !e->removed) {
            if (e->priority == priority) {
                return;
            }
            e->removed = true;
            _needsPurge = true;
        }
    }
    purgeRemoved();
    auto* entry = new UpdateEntry();
    entry->callback = callback;
    entry->target = target;
    entry->priority = priority;
    entry->order = _nextOrder++;
    // A target paused with pauseTarget stays paused for what it schedules meanwhile.
    entry->paused = paused || isTargetPaused(target);
    if (_updating) {
        _pendingUpdates.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::insertUpdate(UpdateEntry* entry)
{
    // Binary search for the first entry that sorts after the new one. With priorities -1, 0, 0, 5
    // a new 0 goes in at index 3, behind the older zeros.
    auto it = std::upper_bound(_updates.begin(), _updates.end(), entry, [](const UpdateEntry* a, const UpdateEntry* b) {
        return a->priority < b->priority || (a->priority == b->priority && a->order < b->order);
    });
    _updates.insert(it, entry);
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (UpdateEntry* e : _updates) {
        if (e->target == target && !e->removed) {
            e->removed = true;
            _needsPurge = true;
        }
    }
    for (UpdateEntry* e : _pendingUpdates) {
        if (e->target == target && !e->removed) {
            e->removed = true;
            _needsPurge = true;
        }
    }
    if (!_updating) {
        purgeRemoved();
    }
}

bool Scheduler::isScheduledUpdate(void* target) const
{
    for (const UpdateEntry* e : _updates) {
        if (e->target == target && !e->removed) return true;
    }
    for (const UpdateEntry* e : _pendingUpdates) {
        if (e->target == target && !e->removed) return true;
    }
    return false;
}

// ---------------------------------------------------------------- timed callbacks

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key)
{
    for (std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (TimerEntry* t : *list) {
            // A live timer with this key only gets the new interval; its callback, delay, repeat
            // count and elapsed time stay as they were.
            if (t->target == target && !t->removed && t->key == key) {
                t->interval = interval;
                return;
            }
        }
    }
    auto* timer = new TimerEntry();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    timer->runForever = repeat == CC_REPEAT_FOREVER;
    timer->paused = paused || isTargetPaused(target);
    if (_updating) {
        _pendingTimers.push_back(timer);
    } else {
        _timers.push_back(timer);
    }
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (TimerEntry* t : *list) {
            if (t->target == target && !t->removed && t->key == key) {
                t->removed = true;
                _needsPurge = true;
            }
        }
    }
    if (!_updating) {
        purgeRemoved();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    for (const std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (const TimerEntry* t : *list) {
            if (t->target == target && !t->removed && t->key == key) {
                return true;
            }
        }
    }
    return false;
}

// The first tick after scheduling only starts the clock, as the engine we mirror does: timed
// callbacks count time from the frame after they were scheduled.
void Scheduler::stepTimer(TimerEntry* t, float dt)
{
    // elapsed starts at -1, which marks a timer not yet stepped; this tick's dt is dropped.
    if (t->elapsed < 0.0f) {
        t->elapsed = 0.0f;
        t->timesExecuted = 0;
        return;
    }
    t->elapsed += dt;
    if (t->useDelay) {
        if (t->elapsed < t->delay) {
            return;
        }
        // The first call receives the delay as its dt, and time beyond the delay counts toward the
        // interval: delay 1.0 reached at elapsed 1.25 leaves 0.25.
        float delay = t->delay;
        t->elapsed -= t->delay;
        t->useDelay = false;
        t->timesExecuted++;
        t->callback(delay);
        // The callback may have unscheduled this timer. The entry is only flagged during update(),
        // so it can still be read here.
        if (t->removed) {
            return;
        }
        // repeat counts the calls after the first: with repeat 2, the third call makes
        // timesExecuted 3 > 2 and ends the timer.
        if (!t->runForever && t->timesExecuted > t->repeat) {
            t->removed = true;
            _needsPurge = true;
            return;
        }
    }
    // Interval 0 takes the whole elapsed time as one step, so the loop calls back once with that
    // time as dt. The value is read once, so an interval changed from the callback applies from
    // the next tick.
    float interval = t->interval > 0.0f ? t->interval : t->elapsed;
    // Catches up after a long frame: interval 0.5 and elapsed 1.25 give two calls and leave 0.25
    // for later.
    while (t->elapsed >= interval) {
        t->elapsed -= interval;
        t->timesExecuted++;
        t->callback(interval);
        if (t->removed) {
            return;
        }
        if (!t->runForever && t->timesExecuted > t->repeat) {
            t->removed = true;
            _needsPurge = true;
            return;
        }
        // With interval 0 and no time passed, 0 >= 0 would hold forever, so the loop stops here.
        if (t->elapsed <= 0.0f) {
            break;
        }
    }
}

// ---------------------------------------------------------------- frame

void Scheduler::update(float dt)
{
    _updating = true;
    if (_timeScale != 1.0f) {
        dt *= _timeScale;
    }

    // Entries added during this loop wait in the pending lists; entries removed are flagged and
    // skipped, so an update unscheduled by an earlier one is not called.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* e = _updates[i];
        if (!e->removed && !e->paused) {
            e->callback(dt);
        }
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        TimerEntry* t = _timers[i];
        if (!t->removed && !t->paused) {
            stepTimer(t, dt);
        }
    }

    _updating = false;
    // _updating must be false by now, or purgeRemoved() returns at once. The purge comes before
    // the merge because an entry added and removed in the same frame is still in a pending list,
    // and would otherwise be merged while flagged.
    purgeRemoved();
    for (UpdateEntry* e : _pendingUpdates) {
        insertUpdate(e);
    }
    _pendingUpdates.clear();
    _timers.insert(_timers.end(), _pendingTimers.begin(), _pendingTimers.end());
    _pendingTimers.clear();
}

void Scheduler::purgeRemoved()
{
    if (!_needsPurge || _updating) {
        return;
    }
    auto purgeUpdates = [](std::vector<UpdateEntry*>& list) {
        // remove_if tests each element once, so deleting inside the predicate frees each flagged
        // entry exactly once; the leftover tail is erased without being followed.
        list.erase(std::remove_if(list.begin(), list.end(), [](UpdateEntry* e) {
                       if (e->removed) {
                           delete e;
                           return true;
                       }
                       return false;
                   }),
                   list.end());
    };
    auto purgeTimers = [](std::vector<TimerEntry*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](TimerEntry* t) {
                       if (t->removed) {
                           delete t;
                           return true;
                       }
                       return false;
                   }),
                   list.end());
    };
    purgeUpdates(_updates);
    purgeUpdates(_pendingUpdates);
    purgeTimers(_timers);
    purgeTimers(_pendingTimers);
    _needsPurge = false;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    unscheduleUpdate(target);
    for (std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (TimerEntry* t : *list) {
            if (t->target == target && !t->removed) {
                t->removed = true;
                _needsPurge = true;
            }
        }
    }
    // The pause is forgotten too, because targets are known by address: a later object at the same
    // address would otherwise start paused.
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    purgeRemoved();
}

void Scheduler::unscheduleAll()
{
    // System updates have priority INT_MIN, one below this limit, so they survive.
    unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN);
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority)
{
    for (std::vector<UpdateEntry*>* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry* e : *list) {
            if (e->priority >= minPriority) {
                e->removed = true;
                _needsPurge = true;
            }
        }
    }
    for (std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (TimerEntry* t : *list) {
            // Timers carry no priority, so minPriority spares none of them.
            t->removed = true;
            _needsPurge = true;
        }
    }
    _pausedTargets.clear();
    purgeRemoved();
}

void Scheduler::setEntriesPaused(void* target, bool paused)
{
    for (std::vector<UpdateEntry*>* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry* e : *list) {
            if (e->target == target) e->paused = paused;
        }
    }
    for (std::vector<TimerEntry*>* list : {&_timers, &_pendingTimers}) {
        for (TimerEntry* t : *list) {
            if (t->target == target) t->paused = paused;
        }
    }
}

void Scheduler::pauseTarget(void* target)
{
    setEntriesPaused(target, true);
    // Listed at most once, so a single resumeTarget() undoes repeated pauses.
    if (std::find(_pausedTargets.begin(), _pausedTargets.end(), target) == _pausedTargets.end()) {
        _pausedTargets.push_back(target);
    }
}

void Scheduler::resumeTarget(void* target)
{
    setEntriesPaused(target, false);
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
}

bool Scheduler::isTargetPaused(void* target) const
{
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

// ---------------------------------------------------------------- main-thread queue

void Scheduler::performFunctionInCocosThread(std::function<void()> function)
{
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functionsToPerform.push_back(std::move(function));
}

void Scheduler::removeAllFunctionsToBePerformedInCocosThread()
{
    // Work already swapped into _functionsRunning is out of reach here and still runs.
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functionsToPerform.clear();
}

void Scheduler::runFunctionsToBePerformedInCocosThread()
{
    {
        std::lock_guard<std::mutex> lock(_functionsMutex);
        if (_functionsToPerform.empty()) {
            return;
        }
        // Swapping under the lock keeps the lock short: the functions run without it, and may
        // queue more work without a deadlock. Both vectors keep their capacity for later frames.
        _functionsRunning.swap(_functionsToPerform);
    }
    // Work queued by these functions runs next frame.
    for (auto& function : _functionsRunning) {
        function();
    }
    _functionsRunning.clear();
}

} // namespace engine
