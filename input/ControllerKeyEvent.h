#pragma once

#include "input/GameKeyCode.h"

/// Kind of device behind an input event; 0 to 2 are also the active device kept in the settings.
enum ControllerType : int
{
    CONTROLLER_TYPE_KEYBOARD = 0,
    CONTROLLER_TYPE_SDL = 1,
    CONTROLLER_TYPE_STEAM = 2,
    CONTROLLER_TYPE_IME = 3,
    CONTROLLER_TYPE_MOUSE = 4,
};

/// Edge or level of a key in an input event.
enum ControllerKeyState : int
{
    KEY_STATE_HELD = 0,      ///< repeated every frame while down, analog keys carry their magnitude
    KEY_STATE_PRESSED = 1,
    KEY_STATE_RELEASED = 2,
};

// One key, button, stick direction or action reported by any input device.
class ControllerKeyEvent
{
public:
    ControllerKeyEvent() = default;
    ControllerKeyEvent(int controllerType, int keyCode, int keyState, float value)
        : _controllerType(controllerType), _keyCode(keyCode), _keyState(keyState), _value(value)
    {
    }
    ControllerKeyEvent(const ControllerKeyEvent&) = default;
    ControllerKeyEvent& operator=(const ControllerKeyEvent&) = default;
    virtual ~ControllerKeyEvent() = default;

    virtual void setControllerType(int type) { _controllerType = type; }
    /// The device kind; receivers ask this, never the field, as mouse and text events override it.
    virtual int getControllerType() const { return _controllerType; }
    virtual void setKeyCode(int keyCode) { _keyCode = keyCode; }
    virtual void setKeyState(int keyState) { _keyState = keyState; }
    virtual void setValue(float value) { _value = value; }
    virtual int getKeyCode() const { return _keyCode; }
    virtual int getKeyState() const { return _keyState; }
    virtual float getValue() const { return _value; }

protected:
    int _controllerType = CONTROLLER_TYPE_KEYBOARD;
    int _keyCode = GK_UNKNOWN;
    int _keyState = KEY_STATE_HELD;
    float _value = 0.0f;
};
