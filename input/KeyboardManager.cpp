/*
 * Turns the frame's queued key events into dispatches through one reused event, so a listener must
 * copy what it wants to keep.
 */
#include "input/KeyboardManager.h"

#include "input/CocosKeyboardHelper.h"

KeyboardManager* KeyboardManager::s_instance = nullptr;

std::unique_ptr<KeyboardManager> KeyboardManager::create()
{
    if (s_instance)
        return nullptr;
    return std::make_unique<KeyboardManager>();
}

KeyboardManager::KeyboardManager() : _helper(std::make_unique<CocosKeyboardHelper>())
{
    s_instance = this;
    _helper->start();
}

KeyboardManager::~KeyboardManager()
{
    // Stopping first removes the engine listener while the helper still exists.
    _helper->stop();
    _helper.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

void KeyboardManager::update(float dt)
{
    // Held events must join the queue before it is taken to go out this frame.
    _helper->update(dt);
    _helper->takeEvents(_pending);
    for (const ControllerKeyEvent& queued : _pending)
    {
        _event.setKeyCode(queued.getKeyCode());
        _event.setKeyState(queued.getKeyState());
        dispatchEvent(&_event);
    }
}
