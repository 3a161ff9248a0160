/*
 * Declares a listener that splits key events into a press and a release callback, both assigned
 * after create().
 */
#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace engine {

/// Receives key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerKeyboard* create();
    EventListenerKeyboard* clone() override;
    // One of the two callbacks is enough to pass.
    bool checkAvailable() override;

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    bool init();
};

} // namespace engine
