#pragma once

#include <functional>
#include <map>
#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/VibrationProvider.h"

union SDL_Event;
struct _SDL_Joystick;
struct _SDL_GameController;
struct _SDL_Haptic;

// The one open game pad or plain joystick, turned into game keys.
class SDLController final : public VibrationProvider
{
public:
    using LostCallback = std::function<void(SDLController*)>;

    explicit SDLController(int deviceIndex);
    ~SDLController() override;

    /// Opens the device as a game controller (with haptic rumble when it has it).
    bool openGameController();
    /// Opens the device as a plain joystick read from its events.
    bool openJoystick();

    void setLostCallback(const LostCallback& callback) { _lostCallback = callback; }

    /// One SDL event from the engine's pump; key changes of plain joysticks and device loss.
    void handleEvent(const SDL_Event& event);
    /// Once per frame: reads a game controller's state or repeats a joystick's held keys, then runs the motors.
    void update(float dt);
    /// Moves the queued events into out (its old content is dropped); the queue is left empty.
    void takeEvents(std::vector<ControllerKeyEvent>& out);

    bool isGameController() const { return _gameController != nullptr; }
    /// SDL instance id of the open device, -1 when none.
    int getInstanceId() const;
    int getDeviceIndex() const { return _deviceIndex; }

protected:
    void stopLeftMotor() override;
    void stopRightMotor() override;
    void playRightMotor(float strength) override;
    void playLeftMotor(float strength) override;
    float convertStrength(float strength) override;

private:
    void press(int key);
    void release(int key);
    void hold(int key, float value);
    bool isHeld(int key) const;
    void releaseHeld(int key);
    void releaseAll();
    void lose();

    void updateButtons();
    void updateSticks();
    void updateStickAxis(int raw, int negativeKey, int positiveKey);
    void updateTriggers();
    void handleJoystickEvent(const SDL_Event& event);
    void handleJoystickAxis(int axis, int value);
    void handleJoystickHat(int hat);
    void setHatDirection(bool& flag, int key, bool& oppositeFlag, int oppositeKey);
    void sendRumble();

    LostCallback _lostCallback;
    std::vector<ControllerKeyEvent> _events;
    std::map<int, float> _heldKeys;
    int _deviceIndex = -1;
    _SDL_Joystick* _joystick = nullptr;
    _SDL_GameController* _gameController = nullptr;
    _SDL_Haptic* _haptic = nullptr;
    bool _hatUp = false;
    bool _hatDown = false;
    bool _hatLeft = false;
    bool _hatRight = false;
    bool _lost = false;
    /// Motor levels sent to pads that rumble without a haptic device (0..1).
    float _rumbleLeft = 0.0f;
    float _rumbleRight = 0.0f;
};
