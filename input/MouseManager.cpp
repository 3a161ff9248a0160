/*
 * Drains the mouse helper's queue once a frame and dispatches its entries in order through one
 * reused event, so listeners must copy what they keep.
 */
#include "input/MouseManager.h"

#include "input/CocosMouseHelper.h"

MouseManager* MouseManager::s_instance = nullptr;

std::unique_ptr<MouseManager> MouseManager::create()
{
    if (s_instance)
        return nullptr;
    return std::make_unique<MouseManager>();
}

MouseManager::MouseManager() : _helper(std::make_unique<CocosMouseHelper>())
{
    s_instance = this;
    _helper->start();
}

MouseManager::~MouseManager()
{
    _helper->stop();
    _helper.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

void MouseManager::update(float dt)
{
    _helper->update(dt);
    _helper->takeEvents(_pending);
    for (const MouseKeyEvent& queued : _pending)
    {
        _event.setPosition(queued.getX(), queued.getY());
        _event.setKeyCode(queued.getKeyCode());
        _event.setKeyState(queued.getKeyState());
        // The queued value is not forwarded: whatever the helper stored, listeners get 1.
        _event.setValue(1.0f);
        dispatchEvent(&_event);
    }
}
