#pragma once

#include <functional>

#include "input/ControllerKeyEventListener.h"

// The keys that work everywhere in the game: Alt+Enter switches full screen and window,
// F1 shows or hides the developer windows (both only under the debug switch).
class GameControllerListener final : public ControllerKeyEventListener
{
public:
    GameControllerListener();

    bool onKeyEvent(ControllerKeyEvent* event) override;

    /// What F1 runs under the debug switch; the developer tools install it.
    static void setDebugWindowToggle(std::function<void()> toggle);

    bool isAltHeld() const { return _altHeld; }

private:
    void toggleFullScreen();
    void toggleDebugWindow();

    bool _altHeld = false;
};
