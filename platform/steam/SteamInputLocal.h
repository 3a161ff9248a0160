#pragma once

#include "platform/steam/SteamInput.h"

namespace steam {

// The controller interface of the local store stand-in: it starts, knows the game's actions
// by name, and never reports a controller (pads are read through SDL instead).
class SteamInputLocal final : public SteamInput
{
public:
    /// The process-wide local interface, the default current one.
    static SteamInputLocal* getInstance();

    SteamInputLocal() = default;
    SteamInputLocal(const SteamInputLocal&) = delete;
    SteamInputLocal& operator=(const SteamInputLocal&) = delete;

    bool Init() override;
    bool Shutdown() override;
    int GetConnectedControllers(InputHandle* handles) override;
    InputActionSetHandle GetActionSetHandle(const char* actionSetName) override;
    void ActivateActionSet(InputHandle controller, InputActionSetHandle actionSet) override;
    InputDigitalActionHandle GetDigitalActionHandle(const char* actionName) override;
    InputDigitalActionData GetDigitalActionData(InputHandle controller, InputDigitalActionHandle action) override;
    InputAnalogActionHandle GetAnalogActionHandle(const char* actionName) override;
    InputAnalogActionData GetAnalogActionData(InputHandle controller, InputAnalogActionHandle action) override;
    void TriggerVibration(InputHandle controller, std::uint16_t leftSpeed, std::uint16_t rightSpeed) override;
    void TriggerHapticPulse(InputHandle controller, InputPad pad, std::uint16_t durationMicroseconds) override;

    bool isInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace steam
