#pragma once

#include "input/ControllerKeyEvent.h"

// A mouse button, motion or wheel event; x and y are the pointer position, or the scroll amounts for the wheel.
class MouseKeyEvent final : public ControllerKeyEvent
{
public:
    MouseKeyEvent() = default;
    MouseKeyEvent(int keyCode, int keyState, float value, float x, float y)
        : ControllerKeyEvent(CONTROLLER_TYPE_KEYBOARD, keyCode, keyState, value), _x(x), _y(y)
    {
    }

    int getControllerType() const override { return CONTROLLER_TYPE_MOUSE; }

    float getX() const { return _x; }
    float getY() const { return _y; }
    void setPosition(float x, float y)
    {
        _x = x;
        _y = y;
    }

private:
    float _x = 0.0f;
    float _y = 0.0f;
};
