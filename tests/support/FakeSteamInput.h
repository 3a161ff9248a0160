#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/steam/SteamInput.h"

// A scripted store controller interface for tests: connected controllers, digital and analog
// actions set by name, and a record of every rumble call. Installs itself as the current
// interface while it lives.
class FakeSteamInput final : public steam::SteamInput
{
public:
    struct VibrationCall
    {
        steam::InputHandle controller = 0;
        std::uint16_t leftSpeed = 0;
        std::uint16_t rightSpeed = 0;
    };
    struct PulseCall
    {
        steam::InputHandle controller = 0;
        steam::InputPad pad = steam::InputPad::Left;
        std::uint16_t duration = 0;
    };

    FakeSteamInput();
    ~FakeSteamInput() override;
    FakeSteamInput(const FakeSteamInput&) = delete;
    FakeSteamInput& operator=(const FakeSteamInput&) = delete;

    /// Controllers reported as connected, first one first.
    void setControllers(const std::vector<steam::InputHandle>& handles) { _controllers = handles; }
    void setInitResult(bool result) { _initResult = result; }
    /// A digital action of the given name is down (active) or up.
    void setDigital(const std::string& action, bool down);
    /// An analog action's value; inactive when active is false.
    void setAnalog(const std::string& action, float x, float y, bool active = true);
    void clearActions();

    int getInitCount() const { return _initCount; }
    steam::InputActionSetHandle getActiveActionSet() const { return _activeActionSet; }
    /// Handle the fake gives a name (action or action set).
    steam::InputDigitalActionHandle handleOf(const std::string& name) const;
    std::vector<VibrationCall>& vibrationCalls() { return _vibrationCalls; }
    std::vector<PulseCall>& pulseCalls() { return _pulseCalls; }

    bool Init() override;
    bool Shutdown() override { return true; }
    int GetConnectedControllers(steam::InputHandle* handles) override;
    steam::InputActionSetHandle GetActionSetHandle(const char* actionSetName) override;
    void ActivateActionSet(steam::InputHandle controller, steam::InputActionSetHandle actionSet) override;
    steam::InputDigitalActionHandle GetDigitalActionHandle(const char* actionName) override;
    steam::InputDigitalActionData GetDigitalActionData(steam::InputHandle controller,
                                                       steam::InputDigitalActionHandle action) override;
    steam::InputAnalogActionHandle GetAnalogActionHandle(const char* actionName) override;
    steam::InputAnalogActionData GetAnalogActionData(steam::InputHandle controller,
                                                     steam::InputAnalogActionHandle action) override;
    void TriggerVibration(steam::InputHandle controller, std::uint16_t leftSpeed, std::uint16_t rightSpeed) override;
    void TriggerHapticPulse(steam::InputHandle controller, steam::InputPad pad, std::uint16_t duration) override;

private:
    std::uint64_t handleFor(const std::string& name);

    steam::SteamInput* _previous = nullptr;
    std::vector<steam::InputHandle> _controllers;
    bool _initResult = true;
    int _initCount = 0;
    steam::InputActionSetHandle _activeActionSet = 0;
    std::map<std::string, std::uint64_t> _handles;
    std::map<std::uint64_t, bool> _digital;
    std::map<std::uint64_t, steam::InputAnalogActionData> _analog;
    std::vector<VibrationCall> _vibrationCalls;
    std::vector<PulseCall> _pulseCalls;
};
