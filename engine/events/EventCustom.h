/*
 * Names an event so that listeners are found by that string, and carries a pointer it does not
 * own; sender and listener must agree on its type.
 */
#pragma once

#include "engine/events/Event.h"

#include <string>

namespace engine {

/// A named event carrying an untyped pointer.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}

    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

protected:
    void* _userData = nullptr;
    std::string _eventName;
};

} // namespace engine
