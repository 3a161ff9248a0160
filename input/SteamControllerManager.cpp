/*
 * Passes the helper's key callbacks on as controller key events, and hands frame updates and
 * rumble commands down to the helper.
 */
#include "input/SteamControllerManager.h"

#include "input/SteamControlleeHelper.h"

SteamControllerManager* SteamControllerManager::s_instance = nullptr;

std::unique_ptr<SteamControllerManager> SteamControllerManager::create()
{
    if (s_instance)
        return nullptr;
    return std::make_unique<SteamControllerManager>();
}

SteamControllerManager::SteamControllerManager() : _controllee(std::make_unique<SteamControlleeHelper>())
{
    s_instance = this;
    // Digital keys carry the value 1, also on release. Analog keys arrive as held with their
    // magnitude and get no pressed event.
    _controllee->onKeyPressed = [this](GameKeyCode key) { dispatchKey(key, KEY_STATE_PRESSED, 1.0f); };
    _controllee->onKeyHeld = [this](GameKeyCode key) { dispatchKey(key, KEY_STATE_HELD, 1.0f); };
    _controllee->onKeyReleased = [this](GameKeyCode key) { dispatchKey(key, KEY_STATE_RELEASED, 1.0f); };
    _controllee->onAnalogKey = [this](GameKeyCode key, float value) { dispatchKey(key, KEY_STATE_HELD, value); };
    _controllee->initSteamController();
}

SteamControllerManager::~SteamControllerManager()
{
    _controllee.reset();
    // The constructor is public and takes the slot over unconditionally, so an instance clears it
    // only while it is still its own.
    if (s_instance == this)
        s_instance = nullptr;
}

void SteamControllerManager::dispatchKey(int key, int state, float value)
{
    // One event object is reused for every dispatch, so a listener that needs the data later has
    // to copy it.
    _event.setKeyCode(key);
    _event.setValue(value);
    _event.setKeyState(state);
    dispatchEvent(&_event);
}

void SteamControllerManager::update(float dt)
{
    if (_controllee)
        _controllee->update(dt);
}

void SteamControllerManager::vibrate(int motor, float duration, float strength)
{
    if (_controllee)
        _controllee->vibrate(motor, duration, strength);
}

void SteamControllerManager::stopVibration(int motor)
{
    if (_controllee)
        _controllee->stopVibration(motor);
}
