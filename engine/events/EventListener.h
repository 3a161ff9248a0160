/*
 * Holds what the listener kinds have in common: the type-erased callback, the ID they are
 * registered under, and the state the dispatcher keeps on them. A subclass calls init() from its
 * own init() to fill in the callback, type and ID; the setters then record registration, pause,
 * priority and node.
 */
#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Event;
class Node;

/// Base of the listeners registered with the event dispatcher.
class EventListener : public Ref {
public:
    enum class Type {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        MOUSE,
        ACCELERATION,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM,
    };
    using ListenerID = std::string;

    /// Whether the listener has what it needs to be registered.
    virtual bool checkAvailable() { return static_cast<bool>(_onEvent); }
    virtual EventListener* clone() = 0;

    /// A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    int getFixedPriority() const { return _fixedPriority; }
    Node* getAssociatedNode() const { return _node; }
    bool isRegistered() const { return _isRegistered; }
    bool isPaused() const { return _paused; }

    // Dispatcher bookkeeping.
    void setPaused(bool paused) { _paused = paused; }
    void setRegistered(bool registered) { _isRegistered = registered; }
    void setFixedPriority(int priority) { _fixedPriority = priority; }
    void setAssociatedNode(Node* node) { _node = node; }
    // Tests only that a callback exists. The enabled and paused flags are not consulted here, so
    // the caller has to check them before delivering.
    void onEvent(Event* event) { if (_onEvent) _onEvent(event); }

protected:
    EventListener() = default;
    bool init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback);

    std::function<void(Event*)> _onEvent;
    Type _type = Type::UNKNOWN;
    ListenerID _listenerID;
    bool _isRegistered = false;
    bool _paused = true;
    bool _isEnabled = true;
    // Zero is refused as a fixed priority by the dispatcher's contract, so it can stand for none
    // assigned.
    int _fixedPriority = 0;
    // A plain pointer that this class neither retains nor releases.
    Node* _node = nullptr;
};

} // namespace engine
