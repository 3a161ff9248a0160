#pragma once

#include <memory>
#include <vector>

#include "input/ControllerManager.h"
#include "input/MouseKeyEvent.h"

class CocosMouseHelper;

// The mouse as an input device: buttons, motion and wheel with the pointer position.
class MouseManager final : public virtual ControllerManager
{
public:
    /// The process-wide manager, null before creation and after destruction.
    static MouseManager* getInstance() { return s_instance; }
    /// Creates the process-wide manager; null when one exists already.
    static std::unique_ptr<MouseManager> create();

    MouseManager();
    ~MouseManager() override;

    /// Once per frame: adds held buttons and dispatches the frame's events in order.
    void update(float dt);

    CocosMouseHelper* getHelper() const { return _helper.get(); }

private:
    static MouseManager* s_instance;

    MouseKeyEvent _event{GK_UNKNOWN, KEY_STATE_HELD, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<CocosMouseHelper> _helper;
    std::vector<MouseKeyEvent> _pending;
};
