/*
 * Declares a listener that sorts mouse events by their type into four optional callbacks, assigned
 * after create().
 */
#pragma once

#include "engine/events/EventListener.h"
#include "engine/events/EventMouse.h"

namespace engine {

/// Receives mouse buttons, moves and the wheel.
class EventListenerMouse : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerMouse* create();
    EventListenerMouse* clone() override;
    // Passes even with no callback set; events without a matching callback are then ignored.
    bool checkAvailable() override { return true; }

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    bool init();
};

} // namespace engine
