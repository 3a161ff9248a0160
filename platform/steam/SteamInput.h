#pragma once

#include <cstdint>

namespace steam {

/// Handles of the store client's controller interface; 0 is never a valid handle.
using InputHandle = std::uint64_t;
using InputActionSetHandle = std::uint64_t;
using InputDigitalActionHandle = std::uint64_t;
using InputAnalogActionHandle = std::uint64_t;

/// At most this many controllers are reported at once.
constexpr int kMaxInputControllers = 16;

/// A digital action read for one controller.
struct InputDigitalActionData
{
    bool state = false;  ///< the action is down
    bool active = false; ///< the action is bound in the active action set
};

/// An analog action (stick, trigger) read for one controller.
struct InputAnalogActionData
{
    float x = 0.0f;
    float y = 0.0f;
    bool active = false;
};

/// The touch pad a haptic pulse goes to.
enum class InputPad
{
    Left = 0,
    Right = 1,
};

// The store client's controller interface: action sets and actions configured in the client,
// read per connected controller, with rumble and haptic pulses.
class SteamInput
{
public:
    virtual ~SteamInput() = default;

    /// The interface the store client offers now, or null when the client is not running.
    static SteamInput* getCurrent();
    /// Installs the interface (null: none); the caller keeps ownership.
    static void setCurrent(SteamInput* input);

    /// Starts the controller interface; false when it cannot be used.
    virtual bool Init() = 0;
    virtual bool Shutdown() = 0;
    /// Fills handles with up to kMaxInputControllers connected controllers and returns how many.
    virtual int GetConnectedControllers(InputHandle* handles) = 0;
    virtual InputActionSetHandle GetActionSetHandle(const char* actionSetName) = 0;
    virtual void ActivateActionSet(InputHandle controller, InputActionSetHandle actionSet) = 0;
    virtual InputDigitalActionHandle GetDigitalActionHandle(const char* actionName) = 0;
    virtual InputDigitalActionData GetDigitalActionData(InputHandle controller,
                                                        InputDigitalActionHandle action) = 0;
    virtual InputAnalogActionHandle GetAnalogActionHandle(const char* actionName) = 0;
    virtual InputAnalogActionData GetAnalogActionData(InputHandle controller, InputAnalogActionHandle action) = 0;
    /// Motor speeds 0..65535.
    virtual void TriggerVibration(InputHandle controller, std::uint16_t leftSpeed, std::uint16_t rightSpeed) = 0;
    virtual void TriggerHapticPulse(InputHandle controller, InputPad pad, std::uint16_t durationMicroseconds) = 0;
};

} // namespace steam
