/*
 * Declares a listener that unpacks a focus event into the two nodes involved and passes them to
 * one callback.
 */
#pragma once

#include "engine/events/EventFocus.h"
#include "engine/events/EventListener.h"

namespace engine {

/// Receives focus changes between nodes.
class EventListenerFocus : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerFocus* create();
    EventListenerFocus* clone() override;
    bool checkAvailable() override { return static_cast<bool>(onFocusChanged); }

    // Assign after create(); either node may be null.
    std::function<void(Node* lost, Node* gained)> onFocusChanged;

protected:
    bool init();
};

} // namespace engine
