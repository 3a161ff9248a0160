#pragma once

#include <memory>
#include <vector>

#include "input/ControllerKeyEvent.h"
#include "input/ControllerManager.h"

class CocosKeyboardHelper;

// The keyboard as an input device: pressed, held every frame and released keys.
class KeyboardManager final : public virtual ControllerManager
{
public:
    /// The process-wide manager, null before creation and after destruction.
    static KeyboardManager* getInstance() { return s_instance; }
    /// Creates the process-wide manager; null when one exists already.
    static std::unique_ptr<KeyboardManager> create();

    KeyboardManager();
    ~KeyboardManager() override;

    /// Once per frame: adds held keys and dispatches the frame's events in order.
    void update(float dt);

    CocosKeyboardHelper* getHelper() const { return _helper.get(); }

private:
    static KeyboardManager* s_instance;

    ControllerKeyEvent _event{CONTROLLER_TYPE_KEYBOARD, GK_UNKNOWN, KEY_STATE_HELD, 1.0f};
    std::unique_ptr<CocosKeyboardHelper> _helper;
    std::vector<ControllerKeyEvent> _pending;
};
