/*
 * Stands in for the controller interface: a test sets actions by name, and the code under test
 * reads them back by handle. Both sides draw handles from one shared table, so either may mention
 * a name first. Reads depend on the controller being in the connected list, not on which action
 * set is active. Rumble and pulse calls are only recorded.
 */
#include "support/FakeSteamInput.h"

#include <algorithm>

FakeSteamInput::FakeSteamInput() : _previous(steam::SteamInput::getCurrent())
{
    steam::SteamInput::setCurrent(this);
}

FakeSteamInput::~FakeSteamInput()
{
    // An interface installed after this one stays in place; the previous one returns only if this
    // fake is still current.
    if (steam::SteamInput::getCurrent() == this)
        steam::SteamInput::setCurrent(_previous);
}

std::uint64_t FakeSteamInput::handleFor(const std::string& name)
{
    auto it = _handles.find(name);
    if (it != _handles.end())
        return it->second;
    // Handles count up from 100 in order of first use: the first name gets 100, the second 101.
    // Names are never removed from the table, so no handle is given twice.
    const std::uint64_t handle = 100 + _handles.size();
    _handles[name] = handle;
    return handle;
}

steam::InputDigitalActionHandle FakeSteamInput::handleOf(const std::string& name) const
{
    // Looks up without adding, so an unknown name gives 0, which handleFor never hands out.
    auto it = _handles.find(name);
    return it != _handles.end() ? it->second : 0;
}

void FakeSteamInput::setDigital(const std::string& action, bool down)
{
    _digital[handleFor(action)] = down;
}

void FakeSteamInput::setAnalog(const std::string& action, float x, float y, bool active)
{
    steam::InputAnalogActionData data;
    data.x = x;
    data.y = y;
    data.active = active;
    _analog[handleFor(action)] = data;
}

void FakeSteamInput::clearActions()
{
    // Only the values go; handles already given out stay valid and work again once the action is
    // set.
    _digital.clear();
    _analog.clear();
}

bool FakeSteamInput::Init()
{
    ++_initCount;
    return _initResult;
}

int FakeSteamInput::GetConnectedControllers(steam::InputHandle* handles)
{
    // The caller's array must have room for the controllers copied here, at most
    // kMaxInputControllers; further ones are left out.
    const int count = std::min(static_cast<int>(_controllers.size()), steam::kMaxInputControllers);
    for (int i = 0; i < count; ++i)
        handles[i] = _controllers[static_cast<size_t>(i)];
    return count;
}

steam::InputActionSetHandle FakeSteamInput::GetActionSetHandle(const char* actionSetName)
{
    // Action sets and actions share the table, so a set and an action of the same name get the
    // same handle.
    return handleFor(actionSetName ? actionSetName : "");
}

void FakeSteamInput::ActivateActionSet(steam::InputHandle, steam::InputActionSetHandle actionSet)
{
    _activeActionSet = actionSet;
}

steam::InputDigitalActionHandle FakeSteamInput::GetDigitalActionHandle(const char* actionName)
{
    return handleFor(actionName ? actionName : "");
}

steam::InputDigitalActionData FakeSteamInput::GetDigitalActionData(steam::InputHandle controller,
                                                                   steam::InputDigitalActionHandle action)
{
    steam::InputDigitalActionData data;
    if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
        return data;
    auto it = _digital.find(action);
    if (it != _digital.end())
    {
        // An action set to up is still active, with state false; one never set, or cleared, keeps
        // the default data.
        data.active = true;
        data.state = it->second;
    }
    return data;
}

steam::InputAnalogActionHandle FakeSteamInput::GetAnalogActionHandle(const char* actionName)
{
    return handleFor(actionName ? actionName : "");
}

steam::InputAnalogActionData FakeSteamInput::GetAnalogActionData(steam::InputHandle controller,
                                                                 steam::InputAnalogActionHandle action)
{
    if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
        return steam::InputAnalogActionData{};
    auto it = _analog.find(action);
    return it != _analog.end() ? it->second : steam::InputAnalogActionData{};
}

void FakeSteamInput::TriggerVibration(steam::InputHandle controller, std::uint16_t leftSpeed,
                                      std::uint16_t rightSpeed)
{
    _vibrationCalls.push_back(VibrationCall{controller, leftSpeed, rightSpeed});
}

void FakeSteamInput::TriggerHapticPulse(steam::InputHandle controller, steam::InputPad pad, std::uint16_t duration)
{
    _pulseCalls.push_back(PulseCall{controller, pad, duration});
}
