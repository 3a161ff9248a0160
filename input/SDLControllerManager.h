#pragma once

#include <memory>
#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerManager.h"
#include "input/VibrationManager.h"

union SDL_Event;
class SDLController;

// Reads game pads and plain joysticks through SDL: at most one open device at a time.
class SDLControllerManager final : public VibrationManager, public virtual ControllerManager
{
public:
    /// The process-wide manager, null before creation and after destruction.
    static SDLControllerManager* getInstance() { return s_instance; }
    /// Creates the process-wide manager; null when one exists already.
    static std::unique_ptr<SDLControllerManager> create();

    SDLControllerManager();
    ~SDLControllerManager() override;

    /// Opens the first device that opens, dropping the current one.
    void openController();
    /// Joystick and game-controller events from the engine's event pump (main thread).
    void handleEvent(const SDL_Event& event);
    /// Once per frame: reads the device and dispatches its events.
    void update(float dt);

    bool hasController() const { return _controller != nullptr; }
    SDLController* getController() const { return _controller.get(); }

    void vibrate(int motor, float duration, float strength) override;
    void stopVibration(int motor) override;

private:
    void loadMappings();

    static SDLControllerManager* s_instance;

    ControllerKeyEvent _event{CONTROLLER_TYPE_SDL, GK_UNKNOWN, KEY_STATE_HELD, 0.0f};
    std::unique_ptr<SDLController> _controller;
    std::vector<ControllerKeyEvent> _pending;
    bool _reopen = false;
};
