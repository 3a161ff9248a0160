#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "input/GameKeyCode.h"
#include "input/VibrationProvider.h"

/// Digital actions of the "InGameControls" action set, as indices into the handle list.
enum SteamDigitalAction : int
{
    STEAM_ACTION_JUMP = 0,
    STEAM_ACTION_PAUSE_MENU = 1,
    STEAM_ACTION_USE = 2,
    STEAM_ACTION_REBOUND = 3,
    STEAM_ACTION_OPEN_INVENTORY = 4,
    STEAM_ACTION_ATTACK_WEAK = 5,
    STEAM_ACTION_LIGHT = 6,
    STEAM_DIGITAL_ACTION_COUNT = 7,
};

/// Analog actions of the "InGameControls" action set.
enum SteamAnalogAction : int
{
    STEAM_ANALOG_WALK = 0,
    STEAM_ANALOG_ATTACK_STRONG = 1,
    STEAM_ANALOG_MOVE = 2,
    STEAM_ANALOG_ACTION_COUNT = 3,
};

/// Game key of each digital action; built at start-up, never changed.
extern const std::map<int, GameKeyCode> defaultSteamActionKeys;
/// The digital actions polled; empty until the controller interface starts, then a copy of the default.
extern std::map<int, GameKeyCode> steamActionKeys;

// The first controller the store client's input reports, read as game actions and turned into game keys.
class SteamControlleeHelper final : public VibrationProvider
{
public:
    SteamControlleeHelper() = default;

    std::function<void(GameKeyCode)> onKeyPressed;
    std::function<void(GameKeyCode)> onKeyHeld;
    std::function<void(GameKeyCode, float)> onAnalogKey;
    std::function<void(GameKeyCode)> onKeyReleased;

    /// Looks the actions up; true also when there is no controller interface yet (it is retried every frame).
    bool initSteamController();
    /// Once per frame: finds the controller, polls its actions and runs the motors.
    void update(float dt);
    /// Makes the game's action set current and the polled action table the default one.
    void resetActionSet();

    /// 0 when no controller is connected.
    std::uint64_t getControllerHandle() const { return _controllerHandle; }

protected:
    void stopLeftMotor() override;
    void stopRightMotor() override;
    void playRightMotor(float strength) override;
    void playLeftMotor(float strength) override;
    /// 0..1 to a motor speed 0..65535.
    float convertStrength(float strength) override;

private:
    void loadActionHandles();
    void refreshControllerHandle();
    void pollDigitalActions();
    void getAnalogActionData(int analogAction, float& x, float& y);
    void pollMoveAction();
    void pollMoveAxis(float value, int positiveKey, int negativeKey);
    void pollTriggerAction(int key);
    void releaseMoveKey(int key);
    std::uint16_t leftSpeed() const;
    std::uint16_t rightSpeed() const;

    std::uint64_t _controllerHandle = 0;
    std::array<std::uint64_t, STEAM_DIGITAL_ACTION_COUNT> _digitalActionHandles{};
    std::array<std::uint64_t, STEAM_ANALOG_ACTION_COUNT> _analogActionHandles{};
    std::vector<std::uint64_t> _actionSetHandles = std::vector<std::uint64_t>(1, 0);
    int _currentActionSet = 1;
    std::map<std::uint64_t, std::set<int>> _heldDigitalActions;
    std::map<std::uint64_t, std::set<int>> _heldMoveKeys;
    std::map<std::uint64_t, std::set<int>> _heldTriggerKeys;
};
