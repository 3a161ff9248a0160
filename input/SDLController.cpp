/*
 * Turns one SDL device into queued game-key events and drives its rumble. A game controller is
 * polled in update(), while a plain joystick changes _heldKeys through handleEvent() and update()
 * repeats what is held. Both paths share _heldKeys, which tells a new press from a continued one,
 * and _events, which the owner drains with takeEvents(). Losing the device is final: the object
 * reports it once, releases the held keys and ignores further input.
 */
#include "input/SDLController.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <utility>

namespace
{
// Raw SDL axis values run from -32768 to 32767; the scale is 32767 minus the threshold.
constexpr int kStickThreshold = 8000;
constexpr float kStickScale = 24767.0f;
constexpr int kJoystickDeadZone = 1500;
// In milliseconds: a rumble ends by itself after 65 seconds unless it is stopped or sent again.
constexpr Uint32 kRumbleLengthMs = 65000;
} // namespace

SDLController::SDLController(int deviceIndex) : _deviceIndex(deviceIndex)
{
    _events.reserve(32);
}

SDLController::~SDLController()
{
    // The haptic device was opened from the joystick, so it must be closed first.
    if (_haptic)
        SDL_HapticClose(_haptic);
    if (_gameController)
        SDL_GameControllerClose(_gameController);
    if (_joystick)
        SDL_JoystickClose(_joystick);
}

bool SDLController::openGameController()
{
    _gameController = SDL_GameControllerOpen(_deviceIndex);
    if (!_gameController)
        return false;
    // This joystick belongs to the game controller and is not stored in _joystick, so the
    // destructor does not close it separately.
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(_gameController);
    if (joystick && SDL_JoystickIsHaptic(joystick) == SDL_TRUE)
    {
        // Haptics are optional: if the device cannot be opened, the pad still works and rumble
        // goes through sendRumble().
        _haptic = SDL_HapticOpenFromJoystick(joystick);
        if (_haptic)
            SDL_HapticRumbleInit(_haptic);
    }
    return true;
}

bool SDLController::openJoystick()
{
    _joystick = SDL_JoystickOpen(_deviceIndex);
    return _joystick != nullptr;
}

int SDLController::getInstanceId() const
{
    SDL_Joystick* joystick = _gameController ? SDL_GameControllerGetJoystick(_gameController) : _joystick;
    return joystick ? static_cast<int>(SDL_JoystickInstanceID(joystick)) : -1;
}

void SDLController::takeEvents(std::vector<ControllerKeyEvent>& out)
{
    // Swapping keeps both buffers' storage, so steady play allocates nothing.
    out.clear();
    out.swap(_events);
}

void SDLController::press(int key)
{
    _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_PRESSED, 1.0f);
}

void SDLController::release(int key)
{
    _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_RELEASED, 1.0f);
}

void SDLController::hold(int key, float value)
{
    _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, key, KEY_STATE_HELD, value);
}

bool SDLController::isHeld(int key) const
{
    return _heldKeys.find(key) != _heldKeys.end();
}

// Queues a release only when the key was held, so polling code can call it every frame for idle
// keys without flooding the queue.
void SDLController::releaseHeld(int key)
{
    if (_heldKeys.erase(key) > 0)
        release(key);
}

void SDLController::releaseAll()
{
    // Releases are queued without erasing, because erasing inside the loop would invalidate its
    // iterator.
    for (const auto& held : _heldKeys)
        release(held.first);
    _heldKeys.clear();
}

// Both handleEvent() and update() can notice the same unplugging; _lost lets the first through and
// prevents a second callback.
void SDLController::lose()
{
    if (_lost)
        return;
    _lost = true;
    // The callback must not destroy this object: releaseAll() still runs on it afterwards.
    if (_lostCallback)
        _lostCallback(this);
    releaseAll();
}

void SDLController::handleEvent(const SDL_Event& event)
{
    if (_lost)
        return;
    if (_gameController)
    {
        if (event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == getInstanceId())
            lose();
        return;
    }
    if (_joystick)
        handleJoystickEvent(event);
}

void SDLController::update(float dt)
{
    if (!_lost)
    {
        if (_gameController)
        {
            updateButtons();
            updateSticks();
            updateTriggers();
            // Catches an unplugging whose removal event was not handled. Checking after the
            // polling means keys just recorded as held are released too.
            if (SDL_GameControllerGetAttached(_gameController) != SDL_TRUE)
                lose();
        }
        else if (_joystick)
        {
            // Plain joysticks only report changes: repeat what is down every frame.
            for (const auto& held : _heldKeys)
                hold(held.first, held.second);
        }
    }
    updateMotors(dt);
}

void SDLController::updateButtons()
{
    // Only the fifteen classic buttons: newer SDL adds paddles, touchpad and misc buttons, which
    // would all share the unlisted key and toggle it every frame.
    for (int button = SDL_CONTROLLER_BUTTON_A; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button)
    {
        const int key = lookupGameKey(sdlButtonToGameKey, button);
        if (SDL_GameControllerGetButton(_gameController, static_cast<SDL_GameControllerButton>(button)) == 1)
        {
            // A new press yields two events in one frame, pressed then held. Later frames yield
            // only held, until the button is up and one release is queued.
            if (!isHeld(key))
                press(key);
            hold(key, 1.0f);
            _heldKeys[key] = 1.0f;
        }
        else
        {
            releaseHeld(key);
        }
    }
}

// Treats one axis as two opposite keys. With raw at -16000 the value is 16000 / 24767, about 0.65:
// the negative key is pressed if new, then held with that value, and the positive key is released
// if it was down. From -8000 to 8000 inclusive both are released.
void SDLController::updateStickAxis(int raw, int negativeKey, int positiveKey)
{
    // The value is not rebased past the dead zone: it runs from about 0.32 to 1.32.
    const float value = static_cast<float>(std::abs(raw)) / kStickScale;
    if (raw < -kStickThreshold)
    {
        if (!isHeld(negativeKey))
            press(negativeKey);
        hold(negativeKey, value);
        _heldKeys[negativeKey] = value;
        releaseHeld(positiveKey);
    }
    else if (raw > kStickThreshold)
    {
        if (!isHeld(positiveKey))
            press(positiveKey);
        hold(positiveKey, value);
        _heldKeys[positiveKey] = value;
        releaseHeld(negativeKey);
    }
    else
    {
        releaseHeld(negativeKey);
        releaseHeld(positiveKey);
    }
}

void SDLController::updateSticks()
{
    updateStickAxis(SDL_GameControllerGetAxis(_gameController, SDL_CONTROLLER_AXIS_LEFTX), GK_LEFT_STICK_LEFT,
                    GK_LEFT_STICK_RIGHT);
    // SDL's Y axis grows downwards, so negative values mean up.
    updateStickAxis(SDL_GameControllerGetAxis(_gameController, SDL_CONTROLLER_AXIS_LEFTY), GK_LEFT_STICK_UP,
                    GK_LEFT_STICK_DOWN);
}

void SDLController::updateTriggers()
{
    // SDL reports game-controller triggers from 0 to 32767, so each needs only one key. A raw
    // value of 20000 gives about 0.81.
    static const std::pair<SDL_GameControllerAxis, int> triggers[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GK_LEFT_TRIGGER},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GK_RIGHT_TRIGGER},
    };
    for (const auto& trigger : triggers)
    {
        const int raw = SDL_GameControllerGetAxis(_gameController, trigger.first);
        const int key = trigger.second;
        if (raw > kStickThreshold)
        {
            const float value = static_cast<float>(std::abs(raw)) / kStickScale;
            if (!isHeld(key))
                press(key);
            hold(key, value);
            _heldKeys[key] = value;
        }
        else
        {
            releaseHeld(key);
        }
    }
}

void SDLController::handleJoystickEvent(const SDL_Event& event)
{
    const int instanceId = getInstanceId();
    switch (event.type)
    {
    case SDL_JOYAXISMOTION:
        if (event.jaxis.which == instanceId)
            handleJoystickAxis(event.jaxis.axis, event.jaxis.value);
        break;
    case SDL_JOYHATMOTION:
        if (event.jhat.which == instanceId)
            handleJoystickHat(event.jhat.value);
        break;
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.which == instanceId)
        {
            const int key = lookupGameKey(joystickButtonToGameKey, event.jbutton.button);
            // Only the press is queued here; the held events come from update(), which walks
            // _heldKeys every frame.
            if (!isHeld(key))
                press(key);
            _heldKeys[key] = 1.0f;
        }
        break;
    case SDL_JOYBUTTONUP:
        if (event.jbutton.which == instanceId)
        {
            const int key = lookupGameKey(joystickButtonToGameKey, event.jbutton.button);
            release(key);
            _heldKeys.erase(key);
        }
        break;
    case SDL_JOYDEVICEREMOVED:
        if (event.jdevice.which == instanceId)
            lose();
        break;
    default:
        break;
    }
}

void SDLController::handleJoystickAxis(int axis, int value)
{
    if (axis == 0 || axis == 1)
    {
        // A raw -32768 would come out slightly above 1, hence the clamp. A value of -16384 on axis
        // 0 stores 0.5 for the left key, while values within 1500 of zero count as centred.
        float magnitude = static_cast<float>(std::abs(value)) / 32767.0f;
        if (magnitude > 1.0f)
            magnitude = 1.0f;
        const int direction = std::abs(value) <= kJoystickDeadZone ? 0 : (value < 0 ? -1 : 1);
        const int negativeKey = axis == 0 ? GK_LEFT_STICK_LEFT : GK_LEFT_STICK_UP;
        const int positiveKey = axis == 0 ? GK_LEFT_STICK_RIGHT : GK_LEFT_STICK_DOWN;
        // Stick directions are never pressed: they show up as held from this frame's repeat on.
        if (direction < 0)
        {
            releaseHeld(positiveKey);
            _heldKeys[negativeKey] = magnitude;
        }
        else if (direction > 0)
        {
            releaseHeld(negativeKey);
            _heldKeys[positiveKey] = magnitude;
        }
        else
        {
            releaseHeld(positiveKey);
            releaseHeld(negativeKey);
        }
        return;
    }
    if (axis == 2 || axis == 5)
    {
        const int key = axis == 2 ? GK_LEFT_TRIGGER : GK_RIGHT_TRIGGER;
        // Maps -32767..32767 onto 0..1, so 16384 gives about 0.75.
        float magnitude = std::abs((static_cast<float>(value) + 32767.0f) / 65534.0f);
        if (magnitude > 1.0f)
            magnitude = 1.0f;
        if (std::abs(value) <= kJoystickDeadZone)
        {
            releaseHeld(key);
        }
        else if (magnitude > 0.0f)
        {
            _heldKeys[key] = magnitude;
        }
        else
        {
            release(key);
            _heldKeys.erase(key);
        }
    }
}

// The flag records that a direction is already down, so a repeated hat report adds no second
// press. Moving straight from up to down queues the release of up before the press of down, and
// the two flags are never left set together.
void SDLController::setHatDirection(bool& flag, int key, bool& oppositeFlag, int oppositeKey)
{
    if (oppositeFlag)
    {
        oppositeFlag = false;
        release(oppositeKey);
        _heldKeys.erase(oppositeKey);
    }
    if (!flag)
        press(key);
    flag = true;
    _heldKeys[key] = 1.0f;
}

void SDLController::handleJoystickHat(int hat)
{
    if (hat == SDL_HAT_CENTERED)
    {
        const std::pair<bool*, int> directions[] = {
            {&_hatDown, GK_DPAD_DOWN}, {&_hatUp, GK_DPAD_UP}, {&_hatLeft, GK_DPAD_LEFT}, {&_hatRight, GK_DPAD_RIGHT}};
        for (const auto& direction : directions)
        {
            if (*direction.first)
            {
                release(direction.second);
                _heldKeys.erase(direction.second);
            }
            *direction.first = false;
        }
        return;
    }
    // The hat value is a bit mask: right-up sets two bits, so two of these calls run and both keys
    // are held.
    if (hat & SDL_HAT_UP)
        setHatDirection(_hatUp, GK_DPAD_UP, _hatDown, GK_DPAD_DOWN);
    if (hat & SDL_HAT_RIGHT)
        setHatDirection(_hatRight, GK_DPAD_RIGHT, _hatLeft, GK_DPAD_LEFT);
    if (hat & SDL_HAT_DOWN)
        setHatDirection(_hatDown, GK_DPAD_DOWN, _hatUp, GK_DPAD_UP);
    if (hat & SDL_HAT_LEFT)
        setHatDirection(_hatLeft, GK_DPAD_LEFT, _hatRight, GK_DPAD_RIGHT);
}

float SDLController::convertStrength(float)
{
    // Pads rumble at full strength whatever is asked.
    return 1.0f;
}

// SDL takes both motor levels in a single call, so changing one motor sends the stored level of
// the other again. Levels are clamped to 0..1 and scaled to 16 bits: 0.5 becomes 32767.
void SDLController::sendRumble()
{
    if (!_gameController)
        return;
    const auto toDevice = [](float level) {
        if (level <= 0.0f)
            return Uint16(0);
        return level >= 1.0f ? Uint16(0xFFFF) : static_cast<Uint16>(level * 65535.0f);
    };
    SDL_GameControllerRumble(_gameController, toDevice(_rumbleLeft), toDevice(_rumbleRight), kRumbleLengthMs);
}

// Pads with a haptic device get the one rumble effect; others (most pads on SDL's own drivers)
// get the two-motor rumble, where the left motor is the low-frequency one.
void SDLController::playLeftMotor(float strength)
{
    // The haptic effect has one strength for the whole device, so no left or right level is stored
    // and the latest call wins.
    if (_haptic)
    {
        SDL_HapticRumblePlay(_haptic, strength, kRumbleLengthMs);
        return;
    }
    _rumbleLeft = strength;
    sendRumble();
}

void SDLController::playRightMotor(float strength)
{
    if (_haptic)
    {
        SDL_HapticRumblePlay(_haptic, strength, kRumbleLengthMs);
        return;
    }
    _rumbleRight = strength;
    sendRumble();
}

void SDLController::stopLeftMotor()
{
    if (_haptic)
    {
        SDL_HapticRumbleStop(_haptic);
        return;
    }
    _rumbleLeft = 0.0f;
    sendRumble();
}

void SDLController::stopRightMotor()
{
    if (_haptic)
    {
        SDL_HapticRumbleStop(_haptic);
        return;
    }
    _rumbleRight = 0.0f;
    sendRumble();
}
