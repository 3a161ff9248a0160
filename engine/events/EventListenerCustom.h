/*
 * Declares a listener whose ID is the event name given to create(), with a single typed callback.
 */
#pragma once

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

/// Receives custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
    EventListenerCustom* clone() override;
    // init() sets _onEvent even for an empty callback, so the base test would pass; this one looks
    // at the real callback.
    bool checkAvailable() override { return static_cast<bool>(_onCustomEvent); }

protected:
    bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);

    std::function<void(EventCustom*)> _onCustomEvent;
};

} // namespace engine
