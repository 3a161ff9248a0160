#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "input/ControllerKeyEventListener.h"
#include "input/ControllerManager.h"

namespace engine
{
class Scheduler;
}

class IMEControllerManager;
class KeyboardManager;
class MouseManager;
class SDLControllerManager;
class SteamControllerManager;
class VibrationManager;

// The one front of every input device: owns the device managers, keeps the active device
// kind in the settings and passes rumble to the pads.
class ControllersManager final : public ControllerKeyEventListener
{
public:
    /// The manager made by init, or null; never creates it.
    static ControllersManager* getInstance() { return s_instance; }
    /// Creates the manager and its device managers once, schedules their per-frame steps
    /// (keyboard, mouse, store controller, SDL) and listens to them first.
    static void init();

    ControllersManager();
    ~ControllersManager() override;

    /// Listens to the keyboard, store-controller and SDL managers (not the mouse or text input).
    void addListener(ControllerKeyEventListener* listener);
    void removeListener(ControllerKeyEventListener* listener);

    /// Registers the callback with the keyboard, store-controller and SDL managers; returns one id for all three.
    int addKeyCallback(const ControllerKeyCallback& callback);
    void removeKeyCallback(int id);
    /// Removes every key callback; ids are not reused afterwards.
    void removeAllKeyCallbacks();
    int addMouseCallback(const ControllerKeyCallback& callback);
    void removeMouseCallback(int id);

    /// Both motors of every pad for a time (strength 0..1); only with a pad active and vibration on.
    void vibrate(float duration, float strength);
    /// One motor (0 left, 1 right) until stopped or replaced.
    void vibrateMotor(int motor, float strength);
    void stopVibration();

    /// Tracks the active device; swallows SDL events of a pad the store controller already reports.
    bool onKeyEvent(ControllerKeyEvent* event) override;

    KeyboardManager* getKeyboardManager() const { return _keyboardManager.get(); }
    SDLControllerManager* getSDLControllerManager() const { return _sdlManager.get(); }
    MouseManager* getMouseManager() const { return _mouseManager.get(); }
    IMEControllerManager* getIMEManager() const { return _imeManager.get(); }
    SteamControllerManager* getSteamControllerManager() const { return _steamManager.get(); }

private:
    /// Keyboard, store-controller and SDL managers, those that exist.
    std::array<ControllerManager*, 3> keyManagers() const;
    bool canVibrate() const;
    void changeControllerType(int type);
    void scheduleDevices();
    void unscheduleDevices();

    static ControllersManager* s_instance;

    std::unique_ptr<KeyboardManager> _keyboardManager;
    std::unique_ptr<SDLControllerManager> _sdlManager;
    std::unique_ptr<MouseManager> _mouseManager;
    std::unique_ptr<IMEControllerManager> _imeManager;
    std::unique_ptr<SteamControllerManager> _steamManager;
    /// Per combined id: the SDL, store-controller and keyboard callback ids (-1 where not registered).
    std::map<int, std::array<int, 3>> _keyCallbackIds;
    int _lastKeyCallbackId = 0;
    std::vector<VibrationManager*> _vibrationProviders;
    engine::Scheduler* _scheduler = nullptr;
};
