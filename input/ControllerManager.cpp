/*
 * Registers receivers and walks each event down one chain: listeners first, callbacks after them,
 * stopping at the first that answers true. Both halves sort a snapshot by priority but check the
 * live containers before each call, so a receiver removed halfway is skipped and one added halfway
 * waits for the next event.
 */
#include "input/ControllerManager.h"

#include <algorithm>
#include <utility>

#include "input/ControllerKeyEventListener.h"

void ControllerManager::addListener(ControllerKeyEventListener* listener)
{
    _listeners.push_back(listener);
}

void ControllerManager::removeListener(ControllerKeyEventListener* listener)
{
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end())
        _listeners.erase(it);
}

int ControllerManager::addCallback(const ControllerKeyCallback& callback, int priority)
{
    ++_lastId;
    // The callback and its priority live in two maps under the same id, so both must be written
    // and erased together.
    _callbacks[_lastId] = callback;
    _callbackPriorities[_lastId] = priority;
    return _lastId;
}

void ControllerManager::removeCallback(int id)
{
    _callbacks.erase(id);
    _callbackPriorities.erase(id);
}

bool ControllerManager::hasListener(ControllerKeyEventListener* listener) const
{
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

void ControllerManager::dispatchEvent(ControllerKeyEvent* event)
{
    // Receivers may add or remove receivers while we dispatch: work on copies and
    // re-check membership before each call.
    std::vector<ControllerKeyEventListener*> listeners = _listeners;
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](ControllerKeyEventListener* a, ControllerKeyEventListener* b) {
                         return a->getPriority() > b->getPriority();
                     });
    for (ControllerKeyEventListener* listener : listeners)
    {
        // Membership is tested before the pointer is used, as an earlier receiver may have removed
        // and destroyed this listener.
        if (!hasListener(listener) || !listener->isEnabled())
            continue;
        if (listener->onKeyEvent(event))
            return;
    }

    auto priorityOf = [this](int id) {
        auto it = _callbackPriorities.find(id);
        return it != _callbackPriorities.end() ? it->second : 0;
    };
    // Copying the function objects lets a callback remove itself while it runs. The map yields
    // ascending ids, and the stable sort keeps that order among equal priorities.
    std::vector<std::pair<int, ControllerKeyCallback>> callbacks(_callbacks.begin(), _callbacks.end());
    std::stable_sort(callbacks.begin(), callbacks.end(),
                     [&priorityOf](const std::pair<int, ControllerKeyCallback>& a,
                            const std::pair<int, ControllerKeyCallback>& b) {
                         return priorityOf(a.first) > priorityOf(b.first);
                     });
    for (auto& entry : callbacks)
    {
        if (_callbacks.find(entry.first) == _callbacks.end())
            continue;
        if (entry.second && entry.second(event))
            return;
    }
}
