#pragma once

#include "engine/events/Event.h"

namespace engine {

/// Focus moved from one node to another (either may be null).
class EventFocus : public Event {
public:
    EventFocus(Node* widgetLoseFocus, Node* widgetGetFocus)
        : Event(Type::FOCUS), _widgetLoseFocus(widgetLoseFocus), _widgetGetFocus(widgetGetFocus)
    {
    }

    Node* getWidgetLoseFocus() const { return _widgetLoseFocus; }
    Node* getWidgetGetFocus() const { return _widgetGetFocus; }

protected:
    Node* _widgetLoseFocus;
    Node* _widgetGetFocus;
};

} // namespace engine
