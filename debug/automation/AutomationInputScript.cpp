#include "debug/automation/AutomationInputScript.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLViewImpl.h"
#include "level/scenes/BaseGameScene.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "world/objects/BaseWorldObject.h"

#include <SDL2/SDL.h>
#include <box2d/b2_body.h>

#include <cstdio>
#include <sstream>

namespace
{
Uint32 windowId()
{
    auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
    return view != nullptr && view->getWindow() != nullptr ? SDL_GetWindowID(view->getWindow()) : 0;
}

void pushKey(const std::string& name, bool down)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = windowId();
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

void pushMouse(const std::string& action, float x, float y)
{
    SDL_Event event;
    SDL_zero(event);
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    SDL_WarpMouseInWindow(nullptr, ix, iy);
    if (action == "mousemove")
    {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId();
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = ix;
        event.motion.y = iy;
    }
    else
    {
        const bool down = action == "mousedown";
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = ix;
        event.button.y = iy;
    }
    SDL_PushEvent(&event);
}

BaseGameScene* runningLevelScene()
{
    return dynamic_cast<BaseGameScene*>(engine::Director::getInstance()->getRunningScene());
}
} // namespace

bool AutomationInputScript::parse(const std::string& text)
{
    _steps.clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        Step step;
        if (!(words >> step.action) || step.action[0] == '#')
            continue;
        bool ok = true;
        if (step.action == "wait")
            ok = static_cast<bool>(words >> step.a);
        else if (step.action == "keydown" || step.action == "keyup")
            ok = static_cast<bool>(words >> step.name);
        else if (step.action == "mousedown" || step.action == "mousemove" || step.action == "mouseup")
        {
            ok = static_cast<bool>(words >> step.target);
            if (ok && step.target == "object")
                ok = static_cast<bool>(words >> step.name >> step.a >> step.b);
            else if (ok && (step.target == "at" || step.target == "from"))
                ok = static_cast<bool>(words >> step.a >> step.b);
            else
                ok = false;
        }
        else if (step.action == "logobject")
            ok = static_cast<bool>(words >> step.name);
        else if (step.action == "waitlog")
        {
            std::getline(words >> std::ws, step.name);
            ok = !step.name.empty();
        }
        else if (step.action != "waitlevel")
            ok = false;
        if (!ok)
        {
            Logger::getInstance()->log("AutomationInputScript - cannot read the line: " + line);
            _steps.clear();
            return false;
        }
        _steps.push_back(step);
    }
    return true;
}

bool AutomationInputScript::objectWindowPosition(const std::string& name, float* x, float* y)
{
    BaseGameScene* scene = runningLevelScene();
    BaseLevelWorld* world = scene != nullptr ? scene->getWorld() : nullptr;
    WorldContent* content = world != nullptr ? world->getWorldContent() : nullptr;
    auto* object = content != nullptr ? dynamic_cast<BaseWorldObject*>(content->findObjectByName(name)) : nullptr;
    b2Body* body = object != nullptr ? object->getMainBody() : nullptr;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (body == nullptr || view == nullptr || world->getMainLayer() == nullptr)
        return false;
    const engine::Vec2 pixels = metersToPixels(body->GetPosition().x, body->GetPosition().y);
    const engine::Vec2 design = world->getMainLayer()->convertToWorldSpace(pixels);
    // Window to design is a scale and a shift on each axis: turn it round.
    const engine::Vec2 origin = view->convertWindowToDesign(0.0f, 0.0f);
    const engine::Vec2 unitX = view->convertWindowToDesign(1.0f, 0.0f);
    const engine::Vec2 unitY = view->convertWindowToDesign(0.0f, 1.0f);
    if (unitX.x == origin.x || unitY.y == origin.y)
        return false;
    *x = (design.x - origin.x) / (unitX.x - origin.x);
    *y = (design.y - origin.y) / (unitY.y - origin.y);
    return true;
}

void AutomationInputScript::logObject(const std::string& name)
{
    BaseGameScene* scene = runningLevelScene();
    BaseLevelWorld* world = scene != nullptr ? scene->getWorld() : nullptr;
    WorldContent* content = world != nullptr ? world->getWorldContent() : nullptr;
    auto* object = content != nullptr ? dynamic_cast<BaseWorldObject*>(content->findObjectByName(name)) : nullptr;
    b2Body* body = object != nullptr ? object->getMainBody() : nullptr;
    if (body == nullptr)
    {
        Logger::getInstance()->log("AutomationInputScript - no object " + name);
        return;
    }
    char text[96];
    std::snprintf(text, sizeof(text), " at (%.3f, %.3f)", body->GetPosition().x, body->GetPosition().y);
    std::string line = "AutomationInputScript - object " + name + text;
    if (auto* player = dynamic_cast<Player*>(object))
        line += " state " + std::to_string(static_cast<int>(player->getStateType()));
    Logger::getInstance()->log(line);
}

bool AutomationInputScript::runStep(const Step& step)
{
    if (step.action == "waitlog")
        return Logger::getInstance()->getText().find(step.name) != std::string::npos;
    if (step.action == "waitlevel")
        return runningLevelScene() != nullptr && runningLevelScene()->isRunning();
    if (step.action == "keydown" || step.action == "keyup")
    {
        pushKey(step.name, step.action == "keydown");
        return true;
    }
    if (step.action == "logobject")
    {
        logObject(step.name);
        return true;
    }
    float x = step.a;
    float y = step.b;
    if (step.target == "object")
    {
        if (!objectWindowPosition(step.name, &x, &y))
            return false;
        x += step.a;
        y += step.b;
    }
    else if (step.target == "from")
    {
        x = _pressX + step.a;
        y = _pressY + step.b;
    }
    if (step.action == "mousedown")
    {
        _pressX = x;
        _pressY = y;
    }
    pushMouse(step.action, x, y);
    return true;
}

bool AutomationInputScript::update(float dt)
{
    if (_next >= _steps.size())
        return true;
    const Step& step = _steps[_next];
    if (step.action == "wait")
    {
        _waited += dt;
        if (_waited < step.a)
            return false;
        _waited = 0.0f;
        ++_next;
        return _next >= _steps.size();
    }
    if (runStep(step))
        ++_next;
    return _next >= _steps.size();
}
