#include "debug/automation/AutomationHooks.h"

#include "debug/automation/AutomationInputScript.h"

#include "app/services/Logger.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
AutomationHooks* s_hooks = nullptr;

void pushKey(SDL_Keycode key, SDL_Scancode scancode, bool pressed)
{
    auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
    SDL_Event event;
    SDL_zero(event);
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = view != nullptr && view->getWindow() != nullptr ? SDL_GetWindowID(view->getWindow()) : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void pushSpace(bool pressed)
{
    pushKey(SDLK_SPACE, SDL_SCANCODE_SPACE, pressed);
}
// What the window manager sends when the window's close button is pressed.
void closeWindow()
{
    auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
    if (view == nullptr || view->getWindow() == nullptr)
        return;
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(view->getWindow());
    SDL_PushEvent(&event);
}
} // namespace

void AutomationHooks::installFromEnvironment()
{
    if (s_hooks != nullptr)
        return;
    auto* hooks = new AutomationHooks();
    bool wanted = false;
    if (const char* screenshot = std::getenv("QUILLMOOR_SCREENSHOT"))
    {
        if (parseScreenshotRequest(screenshot, &hooks->_screenshotPath, &hooks->_screenshotFrame))
        {
            hooks->_screenshotDone = false;
            wanted = true;
        }
    }
    if (const char* press = std::getenv("QUILLMOOR_AUTOPRESS"))
    {
        const float interval = static_cast<float>(std::atof(press));
        if (interval > 0.0f)
        {
            hooks->_pressInterval = interval;
            wanted = true;
        }
    }
    if (const char* close = std::getenv("QUILLMOOR_CLOSE_AFTER"))
    {
        const float seconds = static_cast<float>(std::atof(close));
        if (seconds > 0.0f)
        {
            hooks->_closeAfter = seconds;
            wanted = true;
        }
    }
    if (const char* commands = std::getenv("QUILLMOOR_COMMANDS"))
    {
        if (*commands != '\0')
        {
            hooks->_commandFile = commands;
            wanted = true;
        }
    }
    if (const char* script = std::getenv("QUILLMOOR_INPUT_SCRIPT"))
    {
        std::ifstream file(script);
        std::stringstream text;
        text << file.rdbuf();
        auto input = std::make_unique<AutomationInputScript>();
        if (file && input->parse(text.str()) && input->getStepCount() > 0)
        {
            hooks->_inputScript = std::move(input);
            wanted = true;
        }
        else
        {
            std::fprintf(stderr, "input script could not be read: %s\n", script);
        }
    }
    if (!wanted)
    {
        delete hooks;
        return;
    }
    s_hooks = hooks;
    engine::Director::getInstance()->getScheduler()->schedulePerFrame([hooks](float dt) { hooks->update(dt); }, hooks,
                                                                      0x7ffffff0, false);
}

AutomationHooks::AutomationHooks() = default;

AutomationHooks::~AutomationHooks() = default;

void AutomationHooks::uninstall()
{
    if (s_hooks == nullptr)
        return;
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(s_hooks);
    delete s_hooks;
    s_hooks = nullptr;
}

bool AutomationHooks::parseScreenshotRequest(const std::string& text, std::string* path, unsigned int* frame)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    const std::string number = text.substr(colon + 1);
    if (number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *path = text.substr(0, colon);
    *frame = static_cast<unsigned int>(std::strtoul(number.c_str(), nullptr, 10));
    return true;
}

bool AutomationHooks::writeScreenshot(const std::string& path)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (director->getOpenGLView() == nullptr || scene == nullptr)
        return false;
    // The running scene drawn again into an off-screen buffer: the window's own buffers may not
    // be readable while the window is covered or not yet shown.
    const engine::Size size = director->getWinSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (target == nullptr)
        return false;
    target->retain();
    target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    scene->visit(director->getRenderer(), engine::Mat4::IDENTITY, 0);
    target->end();
    director->getRenderer()->render();
    std::vector<uint8_t> rgba;
    const bool read = target->readPixels(&rgba);
    target->release();
    if (!read || rgba.size() < static_cast<size_t>(width) * height * 4)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int y = height - 1; y >= 0; --y)
    {
        const uint8_t* source = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
        {
            row[x * 3] = source[x * 4];
            row[x * 3 + 1] = source[x * 4 + 1];
            row[x * 3 + 2] = source[x * 4 + 2];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

void AutomationHooks::runCommands(float dt)
{
    // A key is down for one tick, then released. Menus take one action per 0.2 s of real time,
    // so two presses (two ticks apart) must be well over that, even when frames come unevenly.
    constexpr float kCommandTick = 0.15f;
    _sinceCommand += dt;
    if (_sinceCommand < kCommandTick)
        return;
    _sinceCommand = 0.0f;
    if (_heldCommandKey != 0)
    {
        pushKey(_heldCommandKey, SDL_GetScancodeFromKey(_heldCommandKey), false);
        _heldCommandKey = 0;
        return;
    }
    if (_commands.empty())
    {
        std::ifstream file(_commandFile);
        if (!file)
            return;
        for (std::string line; std::getline(file, line);)
            if (!line.empty())
                _commands.push_back(line);
        file.close();
        std::remove(_commandFile.c_str());
        if (_commands.empty())
            return;
    }
    const std::string command = _commands.front();
    _commands.erase(_commands.begin());
    runCommand(command);
}

void AutomationHooks::runCommand(const std::string& command)
{
    static const std::map<std::string, SDL_Keycode> keys = {
        {"Escape", SDLK_ESCAPE}, {"Enter", SDLK_RETURN}, {"Space", SDLK_SPACE}, {"Up", SDLK_UP},
        {"Down", SDLK_DOWN},     {"Left", SDLK_LEFT},    {"Right", SDLK_RIGHT},
    };
    bool done = false;
    if (command.rfind("key ", 0) == 0)
    {
        auto found = keys.find(command.substr(4));
        if (found != keys.end())
        {
            pushKey(found->second, SDL_GetScancodeFromKey(found->second), true);
            _heldCommandKey = found->second;
            done = true;
        }
    }
    else if (command.rfind("shot ", 0) == 0)
        done = writeScreenshot(command.substr(5));
    Logger::getInstance()->log(std::string(done ? "Automation - done " : "Automation - failed ") + command);
}

void AutomationHooks::update(float dt)
{
    if (!_commandFile.empty())
        runCommands(dt);
    if (_inputScript != nullptr && _inputScript->update(dt))
        _inputScript.reset();
    if (_closeAfter > 0.0f)
    {
        _sinceStart += dt;
        if (_sinceStart >= _closeAfter)
        {
            _closeAfter = 0.0f;
            closeWindow();
        }
    }
    if (!_screenshotDone && engine::Director::getInstance()->getTotalFrames() >= _screenshotFrame)
    {
        _screenshotDone = true;
        if (!writeScreenshot(_screenshotPath))
            std::fprintf(stderr, "screenshot could not be written: %s\n", _screenshotPath.c_str());
    }
    if (_pressInterval > 0.0f)
    {
        // Down and up in different frames, so edge-detecting readers see both.
        if (_releasePending)
        {
            _releasePending = false;
            pushSpace(false);
        }
        _sincePress += dt;
        if (_sincePress >= _pressInterval)
        {
            _sincePress = 0.0f;
            pushSpace(true);
            _releasePending = true;
        }
    }
}
