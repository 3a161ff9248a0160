#pragma once

#include <functional>

union SDL_Event;

namespace engine {

/// SDL's event queue without a window. The director pumps the queue once per frame on the main
/// thread, before anything of the frame runs: through the window when there is one, here when
/// there is none (headless runs). Key and text events become the engine's events as the window
/// makes them, and pad and joystick events go to the pad handler, so whatever puts events into
/// SDL's queue drives a headless game through the same key tables and device managers as a
/// person's keyboard and pad drive a windowed one. Pointer moves and mouse buttons become the
/// engine's mouse events too (their window pixels taken as the design's points when there is no
/// view); the wheel and window events need a window and are dropped.
class EventPump final {
public:
    /// Drains the queue and routes what it holds; nothing while SDL's events are not started.
    static void pollWithoutWindow();
    /// Receives the pad and joystick events that no window routes (a window has its own handler).
    static void setControllerEventHandler(std::function<void(const SDL_Event&)> handler);
    /// Whether an event of this SDL type comes from a game controller or joystick.
    static bool isControllerEvent(unsigned int type);

    /// Routes one event as pollWithoutWindow does.
    static void route(const SDL_Event& event);

private:
    static std::function<void(const SDL_Event&)>& controllerHandler();
};

} // namespace engine
