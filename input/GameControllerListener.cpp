/*
 * Catches global shortcuts ahead of other receivers and remembers between events whether Alt is
 * down. Ordinary keys pass through untouched, while a recognised shortcut is consumed on its press
 * even if the debug switch then makes it do nothing.
 */
#include "input/GameControllerListener.h"

#include <climits>
#include <utility>

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"

namespace
{
// Empty until the setter runs; an empty function tests false, so F1 is then consumed without
// effect.
std::function<void()> s_debugWindowToggle;
} // namespace

GameControllerListener::GameControllerListener()
{
    _enabled = true;
    _priority = INT_MAX;
}

void GameControllerListener::setDebugWindowToggle(std::function<void()> toggle)
{
    s_debugWindowToggle = std::move(toggle);
}

bool GameControllerListener::onKeyEvent(ControllerKeyEvent* event)
{
    const int key = event->getKeyCode();
    const int state = event->getKeyState();
    switch (key)
    {
    case GK_LEFT_ALT:
    case GK_RIGHT_ALT:
        // Held events repeat each frame, so if one Alt is released while the other stays down, the
        // next held event sets the flag again.
        if (state == KEY_STATE_HELD)
            _altHeld = true;
        else if (state == KEY_STATE_RELEASED)
            _altHeld = false;
        return false;
    case GK_ENTER:
        if (state != KEY_STATE_PRESSED || !_altHeld)
            return false;
        // Consumed even when the switch is off, so Alt+Enter never reaches a menu as Enter.
        toggleFullScreen();
        return true;
    case GK_F1:
        if (state != KEY_STATE_PRESSED)
            return false;
        toggleDebugWindow();
        return true;
    default:
        return false;
    }
}

void GameControllerListener::toggleFullScreen()
{
    GameSettings* settings = GameSettings::getInstance();
    if (!settings->isDebugMode())
        return;
    settings->setWindowMod(settings->isFullScreen() ? 1 : 0, true);
}

void GameControllerListener::toggleDebugWindow()
{
    if (GameSettings::getInstance()->isDebugMode() && s_debugWindowToggle)
        s_debugWindowToggle();
}
