#include "engine/platform/EventPump.h"

#include "engine/platform/GLViewImpl.h"

#include <SDL2/SDL.h>

#include <utility>

namespace engine {

std::function<void(const SDL_Event&)>& EventPump::controllerHandler()
{
    static std::function<void(const SDL_Event&)> handler;
    return handler;
}

void EventPump::setControllerEventHandler(std::function<void(const SDL_Event&)> handler)
{
    controllerHandler() = std::move(handler);
}

bool EventPump::isControllerEvent(unsigned int type)
{
    return (type >= SDL_JOYAXISMOTION && type <= SDL_JOYBATTERYUPDATED) ||
           (type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERSENSORUPDATE);
}

void EventPump::pollWithoutWindow()
{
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
    default:
        if (isControllerEvent(event.type) && controllerHandler()) {
            controllerHandler()(event);
        }
        break;
    }
}

} // namespace engine
