/*
 * Watches the engine's key events for Tab while Alt is held and has SDL minimise the window.
 * install registers one listener whose callbacks feed onKey, and uninstall, which the destructor
 * also runs, removes it. The callbacks capture this, so the listener must be gone before the
 * object is.
 */
#include "platform/os/AltTabMinimizer.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/GLViewImpl.h"

#include <SDL2/SDL.h>

namespace os {

AltTabMinimizer::~AltTabMinimizer()
{
    uninstall();
}

void AltTabMinimizer::install()
{
    if (_listener != nullptr)
        return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (dispatcher == nullptr)
        return;
    _listener = engine::EventListenerKeyboard::create();
    // Our own reference, paired with the release in uninstall, keeps _listener valid until it has
    // been removed from the dispatcher.
    _listener->retain();
    _listener->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        onKey(static_cast<int>(code), true);
    };
    _listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        onKey(static_cast<int>(code), false);
    };
    // Ahead of the game's listeners; it never stops the event.
    dispatcher->addEventListenerWithFixedPriority(_listener, -1000);
}

void AltTabMinimizer::uninstall()
{
    if (_listener == nullptr)
        return;
    if (engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher())
        dispatcher->removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
}

void AltTabMinimizer::onKey(int keyCode, bool pressed)
{
    using KeyCode = engine::EventKeyboard::KeyCode;
    if (keyCode == static_cast<int>(KeyCode::KEY_LEFT_ALT) || keyCode == static_cast<int>(KeyCode::KEY_RIGHT_ALT))
    {
        _altHeld = pressed;
        return;
    }
    // Tab counts only after an earlier event has set _altHeld, so the order in which the keys
    // arrive matters.
    if (keyCode != static_cast<int>(KeyCode::KEY_TAB) || !_altHeld)
        return;
    // Counted before the window is looked up, so the number rises even when there is no window to
    // minimise.
    ++_minimizeCount;
    auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
    if (view != nullptr && view->getWindow() != nullptr)
        SDL_MinimizeWindow(view->getWindow());
}

} // namespace os
