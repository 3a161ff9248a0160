/*
 * Turns the Steam Input state of one controller into game key callbacks, polled once per frame,
 * and drives its two rumble motors. Each update takes the first connected controller, activates
 * the action set, then compares the digital, stick and trigger actions with the keys remembered as
 * held, so that a release is reported once. The motors run last. While no controller is found, the
 * frame goes to starting the interface and looking the action handles up again.
 */
#include "input/SteamControlleeHelper.h"

#include <cmath>

#include "platform/steam/SteamInput.h"

const std::map<int, GameKeyCode> defaultSteamActionKeys = {
    {STEAM_ACTION_JUMP, GK_PAD_A},
    {STEAM_ACTION_PAUSE_MENU, GK_PAD_START},
    {STEAM_ACTION_USE, GK_PAD_X},
    {STEAM_ACTION_REBOUND, GK_PAD_B},
    {STEAM_ACTION_OPEN_INVENTORY, GK_PAD_LEFT_SHOULDER},
    {STEAM_ACTION_ATTACK_WEAK, GK_PAD_RIGHT_SHOULDER},
    {STEAM_ACTION_LIGHT, GK_PAD_Y},
};

std::map<int, GameKeyCode> steamActionKeys;

namespace
{
const char* const kActionSetName = "InGameControls";
} // namespace

// The result reads as a failure flag: false means the handles and the action table are in place.
// It runs again on each frame without a controller, so every step here has to bear repetition.
bool SteamControlleeHelper::initSteamController()
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return true;
    if (!input->Init())
        return true;
    loadActionHandles();
    resetActionSet();
    return false;
}

// Expects a current interface, which initSteamController() has just checked; the pointer is not
// tested here. Each handle is stored at its enum value, the index the polling uses, so the order
// of these lines is free.
void SteamControlleeHelper::loadActionHandles()
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    _digitalActionHandles[STEAM_ACTION_PAUSE_MENU] = input->GetDigitalActionHandle("pause_menu");
    _digitalActionHandles[STEAM_ACTION_JUMP] = input->GetDigitalActionHandle("jump");
    _digitalActionHandles[STEAM_ACTION_USE] = input->GetDigitalActionHandle("use");
    _digitalActionHandles[STEAM_ACTION_LIGHT] = input->GetDigitalActionHandle("light");
    _digitalActionHandles[STEAM_ACTION_ATTACK_WEAK] = input->GetDigitalActionHandle("attack_weak");
    _digitalActionHandles[STEAM_ACTION_REBOUND] = input->GetDigitalActionHandle("rebound");
    _digitalActionHandles[STEAM_ACTION_OPEN_INVENTORY] = input->GetDigitalActionHandle("open_inventory");
    _analogActionHandles[STEAM_ANALOG_ATTACK_STRONG] = input->GetAnalogActionHandle("attack_strong");
    _analogActionHandles[STEAM_ANALOG_WALK] = input->GetAnalogActionHandle("walk");
    _analogActionHandles[STEAM_ANALOG_MOVE] = input->GetAnalogActionHandle("Move");
    _actionSetHandles[0] = input->GetActionSetHandle(kActionSetName);
}

void SteamControlleeHelper::resetActionSet()
{
    // Index 0 is the one slot loadActionHandles() fills. Until this runs the index is 1, past the
    // end of the one-element list, and update() would pass handle 0 instead.
    _currentActionSet = 0;
    if (steamActionKeys != defaultSteamActionKeys)
        steamActionKeys = defaultSteamActionKeys;
}

void SteamControlleeHelper::refreshControllerHandle()
{
    // Cleared first, so a missing interface or an empty list leaves 0 rather than last frame's
    // controller.
    _controllerHandle = 0;
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return;
    steam::InputHandle handles[steam::kMaxInputControllers] = {};
    if (input->GetConnectedControllers(handles) > 0)
        _controllerHandle = handles[0];
}

void SteamControlleeHelper::update(float dt)
{
    refreshControllerHandle();
    if (_controllerHandle == 0)
    {
        initSteamController();
        return;
    }
    // Not tested for null: a non-zero handle was read through this same interface a moment ago.
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    const size_t setIndex = static_cast<size_t>(_currentActionSet);
    input->ActivateActionSet(_controllerHandle, setIndex < _actionSetHandles.size() ? _actionSetHandles[setIndex] : 0);
    pollDigitalActions();
    pollMoveAction();
    pollTriggerAction(GK_LEFT_TRIGGER);
    pollTriggerAction(GK_RIGHT_TRIGGER);
    updateMotors(dt);
}

void SteamControlleeHelper::pollDigitalActions()
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    // Held keys are kept per controller handle, so when another controller becomes the first one,
    // its state is not compared with the old one's.
    std::set<int>& held = _heldDigitalActions[_controllerHandle];
    for (const auto& entry : steamActionKeys)
    {
        const int action = entry.first;
        const GameKeyCode key = entry.second;
        if (action < 0 || action >= STEAM_DIGITAL_ACTION_COUNT)
            continue;
        const steam::InputDigitalActionData data =
            input->GetDigitalActionData(_controllerHandle, _digitalActionHandles[static_cast<size_t>(action)]);
        if (data.active && data.state)
        {
            // The pressed report comes once, followed by a held report in the same frame. An
            // action down for three polls gives pressed and held, held, held, and then released on
            // the fourth.
            if (held.find(action) == held.end() && onKeyPressed)
                onKeyPressed(key);
            held.insert(action);
            if (onKeyHeld)
                onKeyHeld(key);
        }
        else if (held.erase(action) > 0)
        {
            if (onKeyReleased)
                onKeyReleased(key);
        }
    }
}

void SteamControlleeHelper::getAnalogActionData(int analogAction, float& x, float& y)
{
    x = 0.0f;
    y = 0.0f;
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    const steam::InputAnalogActionData data =
        input->GetAnalogActionData(_controllerHandle, _analogActionHandles[static_cast<size_t>(analogAction)]);
    if (data.active)
    {
        x = data.x;
        y = data.y;
    }
}

void SteamControlleeHelper::releaseMoveKey(int key)
{
    if (_heldMoveKeys[_controllerHandle].erase(key) > 0 && onKeyReleased)
        onKeyReleased(static_cast<GameKeyCode>(key));
}

void SteamControlleeHelper::pollMoveAxis(float value, int positiveKey, int negativeKey)
{
    // The client applies its own dead zone: any deflection counts, and there is no pressed edge.
    if (std::fabs(value) > 0.0f)
    {
        // One axis feeds two opposite keys, and the value passed on is the magnitude. When x goes
        // from 0.5 to -0.25 between two frames, the left key gets 0.25 and the right key is
        // released.
        const int key = value > 0.0f ? positiveKey : negativeKey;
        if (onAnalogKey)
            onAnalogKey(static_cast<GameKeyCode>(key), std::fabs(value));
        _heldMoveKeys[_controllerHandle].insert(key);
        releaseMoveKey(key == positiveKey ? negativeKey : positiveKey);
    }
    else
    {
        releaseMoveKey(negativeKey);
        releaseMoveKey(positiveKey);
    }
}

void SteamControlleeHelper::pollMoveAction()
{
    float x = 0.0f;
    float y = 0.0f;
    getAnalogActionData(STEAM_ANALOG_MOVE, x, y);
    pollMoveAxis(x, GK_LEFT_STICK_RIGHT, GK_LEFT_STICK_LEFT);
    // Up on the stick is a positive y here.
    pollMoveAxis(y, GK_LEFT_STICK_UP, GK_LEFT_STICK_DOWN);
}

void SteamControlleeHelper::pollTriggerAction(int key)
{
    float x = 0.0f;
    float y = 0.0f;
    // The left trigger key reads the walk action, any other key the strong attack. Only x is used;
    // the reader fills both.
    getAnalogActionData(key == GK_LEFT_TRIGGER ? STEAM_ANALOG_WALK : STEAM_ANALOG_ATTACK_STRONG, x, y);
    std::set<int>& held = _heldTriggerKeys[_controllerHandle];
    if (x > 0.0f)
    {
        if (onAnalogKey)
            onAnalogKey(static_cast<GameKeyCode>(key), x);
        held.insert(key);
    }
    else if (held.erase(key) > 0 && onKeyReleased)
    {
        onKeyReleased(static_cast<GameKeyCode>(key));
    }
}

float SteamControlleeHelper::convertStrength(float strength)
{
    return strength * 65535.0f;
}

namespace
{
std::uint16_t toMotorSpeed(float strength)
{
    // The negated test also gives 0 for NaN, since converting NaN or an out-of-range float to an
    // integer is undefined. A strength of 0.5 arrives as 32767.5 and is cut to 32767.
    if (!(strength > 0.0f))
        return 0;
    return strength >= 65535.0f ? std::uint16_t(65535) : static_cast<std::uint16_t>(strength);
}
} // namespace

std::uint16_t SteamControlleeHelper::leftSpeed() const
{
    return toMotorSpeed(_leftStrength);
}

std::uint16_t SteamControlleeHelper::rightSpeed() const
{
    return toMotorSpeed(_rightStrength);
}

void SteamControlleeHelper::playLeftMotor(float strength)
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return;
    _leftStrength = strength;
    // The call sets both motors at once, so the other side's current speed is sent again to keep
    // it running.
    input->TriggerVibration(_controllerHandle, leftSpeed(), rightSpeed());
    input->TriggerHapticPulse(_controllerHandle, steam::InputPad::Left, leftSpeed());
}

void SteamControlleeHelper::playRightMotor(float strength)
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return;
    _rightStrength = strength;
    input->TriggerVibration(_controllerHandle, leftSpeed(), rightSpeed());
    input->TriggerHapticPulse(_controllerHandle, steam::InputPad::Right, rightSpeed());
}

void SteamControlleeHelper::stopLeftMotor()
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return;
    // Zeroed so that later calls for the right motor do not send the old left speed along.
    _leftStrength = 0.0f;
    input->TriggerVibration(_controllerHandle, 0, rightSpeed());
}

void SteamControlleeHelper::stopRightMotor()
{
    steam::SteamInput* input = steam::SteamInput::getCurrent();
    if (!input)
        return;
    _rightStrength = 0.0f;
    input->TriggerVibration(_controllerHandle, leftSpeed(), 0);
}
