#pragma once

#include <memory>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerManager.h"
#include "input/VibrationManager.h"

class SteamControlleeHelper;

// Reads the store client's controller through its game actions and dispatches them as pad keys.
class SteamControllerManager final : public VibrationManager, public virtual ControllerManager
{
public:
    /// The process-wide manager, null before creation and after destruction.
    static SteamControllerManager* getInstance() { return s_instance; }
    /// Creates the process-wide manager; null when one exists already.
    static std::unique_ptr<SteamControllerManager> create();

    SteamControllerManager();
    ~SteamControllerManager() override;

    /// Once per frame: polls the controller, dispatching its keys as they are read.
    void update(float dt);

    SteamControlleeHelper* getControllee() const { return _controllee.get(); }

    void vibrate(int motor, float duration, float strength) override;
    void stopVibration(int motor) override;

private:
    void dispatchKey(int key, int state, float value);

    static SteamControllerManager* s_instance;

    ControllerKeyEvent _event{CONTROLLER_TYPE_STEAM, GK_UNKNOWN, KEY_STATE_HELD, 0.0f};
    std::unique_ptr<SteamControlleeHelper> _controllee;
};
