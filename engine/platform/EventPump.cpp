/*
 * Drains the SDL event queue when no window does it and sends each event on by its type. Keys and
 * text go to GLViewImpl, pointer events become an EventMouse for the director's dispatcher, and
 * joystick or controller events go to one registered handler. Other types are dropped.
 */
#include "engine/platform/EventPump.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventMouse.h"
#include "engine/math/Vec2.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"

#include <SDL2/SDL.h>

#include <utility>

namespace engine {

namespace {

// A pointer move or button without a window: its place in window pixels (y down) becomes the
// design's points (y up) as a window's view turns it, or one for one when there is no view.
void routeMouseWithoutWindow(const SDL_Event& event)
{
    const bool move = event.type == SDL_MOUSEMOTION;
    EventMouse mouse(move ? EventMouse::MouseEventType::MOUSE_MOVE
                          : event.type == SDL_MOUSEBUTTONDOWN ? EventMouse::MouseEventType::MOUSE_DOWN
                                                              : EventMouse::MouseEventType::MOUSE_UP);
    // The event is a union, so only the member that fits its type is read. The other value stays
    // 0, which matches no button below.
    const Uint8 button = move ? 0 : event.button.button;
    const Uint32 held = move ? event.motion.state : 0;
    // A move carries the button held during it, as the window's does.
    if (button == SDL_BUTTON_LEFT || (held & SDL_BUTTON_LMASK)) {
        mouse.setMouseButton(EventMouse::MouseButton::BUTTON_LEFT);
    } else if (button == SDL_BUTTON_RIGHT || (held & SDL_BUTTON_RMASK)) {
        mouse.setMouseButton(EventMouse::MouseButton::BUTTON_RIGHT);
    } else if (button == SDL_BUTTON_MIDDLE || (held & SDL_BUTTON_MMASK)) {
        mouse.setMouseButton(EventMouse::MouseButton::BUTTON_MIDDLE);
    }
    const float x = static_cast<float>(move ? event.motion.x : event.button.x);
    const float y = static_cast<float>(move ? event.motion.y : event.button.y);
    Director* director = Director::getInstance();
    const GLView* view = director->getOpenGLView();
    // Without a view, y is turned over by the win height: at height 640, y 100 becomes 540.
    const Vec2 at = view ? view->convertWindowToDesign(x, y) : Vec2(x, director->getWinSize().height - y);
    mouse.setCursorPosition(at.x, at.y);
    // The event lives on the stack, so a listener must not keep its address.
    director->getEventDispatcher()->dispatchEvent(&mouse);
}

} // namespace

// A function-local static is built on first use, so a handler can be set even during static
// initialisation.
std::function<void(const SDL_Event&)>& EventPump::controllerHandler()
{
    static std::function<void(const SDL_Event&)> handler;
    return handler;
}

// Replaces the earlier handler; an empty function switches the forwarding off.
void EventPump::setControllerEventHandler(std::function<void(const SDL_Event&)> handler)
{
    controllerHandler() = std::move(handler);
}

// Relies on SDL numbering each of the two event families in one unbroken range.
bool EventPump::isControllerEvent(unsigned int type)
{
    return (type >= SDL_JOYAXISMOTION && type <= SDL_JOYBATTERYUPDATED) ||
           (type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERSENSORUPDATE);
}

void EventPump::pollWithoutWindow()
{
    // Nothing is polled until SDL's event subsystem has been started.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        route(event);
    }
}

void EventPump::route(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        GLViewImpl::routeKeyEvent(event);
        break;
    case SDL_TEXTINPUT:
        GLViewImpl::routeTextEvent(event);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        routeMouseWithoutWindow(event);
        break;
    default:
        // Calling an empty std::function throws, so the handler is tested first.
        if (isControllerEvent(event.type) && controllerHandler()) {
            controllerHandler()(event);
        }
        break;
    }
}

} // namespace engine
