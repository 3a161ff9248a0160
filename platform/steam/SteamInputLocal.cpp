/*
 * Answers controller calls with no device behind them: name lookups give handles, reads return
 * default values, and the output calls do nothing. Init and Shutdown only flip a flag that no
 * other call here consults, so lookups work before Init too.
 */
#include "platform/steam/SteamInputLocal.h"

#include <functional>
#include <string>

namespace steam {

namespace {
// Names map to stable non-zero handles so that callers can tell a looked-up action from a missing one.
std::uint64_t handleForName(const char* name)
{
    if (!name || !*name)
        return 0;
    // The handle depends on the text alone, so one name gives the same number as action set,
    // digital or analog action. std::hash promises equal results only within one run, so don't
    // save handles.
    const std::uint64_t hash = std::hash<std::string>()(name);
    return hash == 0 ? 1 : hash;
}
} // namespace

SteamInputLocal* SteamInputLocal::getInstance()
{
    static SteamInputLocal instance;
    return &instance;
}

bool SteamInputLocal::Init()
{
    _initialized = true;
    return true;
}

bool SteamInputLocal::Shutdown()
{
    _initialized = false;
    return true;
}

// The caller's array stays unwritten; only the returned count tells that.
int SteamInputLocal::GetConnectedControllers(InputHandle*)
{
    return 0;
}

InputActionSetHandle SteamInputLocal::GetActionSetHandle(const char* actionSetName)
{
    return handleForName(actionSetName);
}

void SteamInputLocal::ActivateActionSet(InputHandle, InputActionSetHandle)
{
}

InputDigitalActionHandle SteamInputLocal::GetDigitalActionHandle(const char* actionName)
{
    return handleForName(actionName);
}

InputDigitalActionData SteamInputLocal::GetDigitalActionData(InputHandle, InputDigitalActionHandle)
{
    return InputDigitalActionData{};
}

InputAnalogActionHandle SteamInputLocal::GetAnalogActionHandle(const char* actionName)
{
    return handleForName(actionName);
}

InputAnalogActionData SteamInputLocal::GetAnalogActionData(InputHandle, InputAnalogActionHandle)
{
    return InputAnalogActionData{};
}

void SteamInputLocal::TriggerVibration(InputHandle, std::uint16_t, std::uint16_t)
{
}

void SteamInputLocal::TriggerHapticPulse(InputHandle, InputPad, std::uint16_t)
{
}

} // namespace steam
