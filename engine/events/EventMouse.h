/*
 * Carries one mouse event from the window input to the mouse listeners. The kind of event is fixed
 * at construction, while button, scroll amounts and position are filled in by setters before
 * dispatch.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vec2.h"

namespace engine {

/// A mouse button, move or wheel event; positions in points with y up.
class EventMouse : public Event {
public:
    enum class MouseEventType {
        MOUSE_NONE,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_MOVE,
        MOUSE_SCROLL,
    };

    enum class MouseButton {
        // Unset is -1 because 0 already means the left button.
        BUTTON_UNSET = -1,
        BUTTON_LEFT = 0,
        BUTTON_RIGHT = 1,
        BUTTON_MIDDLE = 2,
        BUTTON_4 = 3,
        BUTTON_5 = 4,
    };

    explicit EventMouse(MouseEventType mouseEventCode) : Event(Type::MOUSE), _mouseEventType(mouseEventCode) {}

    MouseEventType getMouseEventType() const { return _mouseEventType; }
    void setScrollData(float scrollX, float scrollY) { _scrollX = scrollX; _scrollY = scrollY; }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }
    // Shifts the current position into the previous one, so getDelta() spans the last two calls:
    // (10, 20) followed by (13, 18) gives (3, -2). A new event therefore needs the old position
    // set first and the new one second.
    void setCursorPosition(float x, float y)
    {
        _previousLocation = _location;
        _location.set(x, y);
    }
    float getCursorX() const { return _location.x; }
    float getCursorY() const { return _location.y; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }
    void setMouseButton(MouseButton button) { _mouseButton = button; }
    MouseButton getMouseButton() const { return _mouseButton; }

protected:
    MouseEventType _mouseEventType;
    MouseButton _mouseButton = MouseButton::BUTTON_UNSET;
    float _scrollX = 0.0f;
    float _scrollY = 0.0f;
    Vec2 _location;
    Vec2 _previousLocation;
};

} // namespace engine
