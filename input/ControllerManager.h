#pragma once

#include <functional>
#include <map>
#include <vector>

class ControllerKeyEvent;
class ControllerKeyEventListener;

using ControllerKeyCallback = std::function<bool(ControllerKeyEvent*)>;

// Base of every input device manager: offers each event to listeners, then to callbacks.
class ControllerManager
{
public:
    ControllerManager() = default;
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;
    virtual ~ControllerManager() = default;

    /// Not owned; the same listener may be added twice.
    void addListener(ControllerKeyEventListener* listener);
    /// Removes the first occurrence only.
    void removeListener(ControllerKeyEventListener* listener);
    /// Returns the new id: 1, 2, 3 ..., never reused.
    int addCallback(const ControllerKeyCallback& callback, int priority);
    void removeCallback(int id);

    /// Listeners by descending priority (equal priorities in order of addition), then callbacks
    /// by descending priority and ascending id; the first receiver answering true consumes the event.
    void dispatchEvent(ControllerKeyEvent* event);

    const std::vector<ControllerKeyEventListener*>& getListeners() const { return _listeners; }

private:
    bool hasListener(ControllerKeyEventListener* listener) const;

    std::vector<ControllerKeyEventListener*> _listeners;
    std::map<int, ControllerKeyCallback> _callbacks;
    std::map<int, int> _callbackPriorities;
    int _lastId = 0;
};
