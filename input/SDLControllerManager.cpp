/*
 * Owns SDL's joystick subsystems and a single open pad, and passes that pad's queued keys to
 * listeners once a frame. The order at start-up is mappings, SDL, then the first device that
 * opens. While a pad is kept, SDL events go to it alone; without one, a newly added device starts
 * another search.
 */
#include "input/SDLControllerManager.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"
#include "input/SDLController.h"

namespace
{
const char* const kMappingFile = "sdl/gamecontrollerdb.txt";
constexpr Uint32 kInitFlags = SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
// The timer stays: others use it.
constexpr Uint32 kQuitFlags = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
} // namespace

SDLControllerManager* SDLControllerManager::s_instance = nullptr;

std::unique_ptr<SDLControllerManager> SDLControllerManager::create()
{
    if (s_instance)
        return nullptr;
    return std::make_unique<SDLControllerManager>();
}

SDLControllerManager::SDLControllerManager()
{
    s_instance = this;
    // Mappings must be known before SDL enumerates the pads.
    loadMappings();
    if (SDL_Init(kInitFlags) < 0)
        engine::log("Couldn't initialize SDL: %s\n", SDL_GetError());
    openController();
    SDL_Log("There are %d joysticks attached\n", SDL_NumJoysticks());
}

SDLControllerManager::~SDLControllerManager()
{
    // The pad closes its SDL handles here, which must happen before the subsystems shut down.
    _controller.reset();
    SDL_QuitSubSystem(kQuitFlags);
    if (s_instance == this)
        s_instance = nullptr;
}

void SDLControllerManager::loadMappings()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files)
        return;
    engine::Data data = files->getDataFromFile(kMappingFile);
    if (data.isNull())
        return;
    // The reader uses data's bytes in place, so data must stay alive until the mappings are added.
    // The argument 1 below makes SDL close the reader.
    SDL_RWops* rw = SDL_RWFromConstMem(data.getBytes(), static_cast<int>(data.getSize()));
    if (!rw)
        return;
    if (SDL_GameControllerAddMappingsFromRW(rw, 1) < 0)
        engine::log("SDLControllerManager - bad mapping file %s: %s", kMappingFile, SDL_GetError());
}

void SDLControllerManager::openController()
{
    _controller.reset();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
    {
        auto controller = std::make_unique<SDLController>(index);
        // SDL treats a device as a game controller only if it has a mapping for it, so the mapping
        // file affects how a device is opened.
        const bool opened =
            SDL_IsGameController(index) == SDL_TRUE ? controller->openGameController() : controller->openJoystick();
        if (!opened)
        {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_JoystickOpen(%d) failed: %s\n", index, SDL_GetError());
            continue;
        }
        // Only sets a flag, because the callback runs inside the controller's own method;
        // reopening here would destroy the object while it is still executing.
        controller->setLostCallback([this](SDLController*) { _reopen = true; });
        _controller = std::move(controller);
        return;
    }
}

void SDLControllerManager::handleEvent(const SDL_Event& event)
{
    if (_controller)
    {
        _controller->handleEvent(event);
        return;
    }
    if (event.type == SDL_JOYDEVICEADDED)
        openController();
}

void SDLControllerManager::update(float dt)
{
    if (!_controller)
        return;
    _controller->update(dt);
    _controller->takeEvents(_pending);
    for (const ControllerKeyEvent& queued : _pending)
    {
        _event.setKeyCode(queued.getKeyCode());
        _event.setKeyState(queued.getKeyState());
        _event.setValue(queued.getValue());
        dispatchEvent(&_event);
    }
    // Reopening waits until the lost pad's final releases are dispatched; otherwise they would
    // vanish with its queue and listeners would still see the keys as down.
    if (_reopen)
    {
        openController();
        _reopen = false;
    }
}

void SDLControllerManager::vibrate(int motor, float duration, float strength)
{
    if (_controller)
        _controller->vibrate(motor, duration, strength);
}

void SDLControllerManager::stopVibration(int motor)
{
    if (_controller)
        _controller->stopVibration(motor);
}
