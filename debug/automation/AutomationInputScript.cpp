/*
 * Turns a text script into a list of steps and plays them against the running game, at most one
 * finished step a frame. parse fills the list through parseStep; update then hands the current
 * step to runStep, which either acts by pushing SDL events, logging or taking a picture, or asks
 * waitOver whether a condition on the game holds. A step that returns false is run again next
 * frame, and update counts the time so that an unmet wait ends the whole script. Some state lasts
 * for one step only, such as the time waited, while the log position, the timeout, the last press
 * and the logged places carry over to later steps.
 */
#include "debug/automation/AutomationInputScript.h"

#include "debug/automation/AutomationHooks.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLViewImpl.h"
#include "input/CocosKeyboardHelper.h"
#include "level/scenes/BaseGameScene.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "ui/debug/DebugLevelsMenuScene.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/pause/GamePauseScene.h"
#include "ui/pause/PauseLayer.h"
#include "world/objects/BaseWorldObject.h"
#include "world/physics/FixedTimeInterpolationTest.h"

#include <SDL2/SDL.h>
#include <box2d/b2_body.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <typeinfo>

namespace
{
// Gives 0 when there is no view or no window, and the events are then pushed with that id.
Uint32 windowId()
{
    auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
    return view != nullptr && view->getWindow() != nullptr ? SDL_GetWindowID(view->getWindow()) : 0;
}

// As a keyboard does: the key's event in the queue, and the key down in the state the keyboard
// manager polls every frame while it is held.
void pushKey(const std::string& name, bool down)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.windowID = windowId();
    // The name gives the key code, and the key code gives the scancode under the current keyboard
    // layout.
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    CocosKeyboardHelper::setKeyHeldBySoftware(event.key.keysym.sym, down);
    SDL_PushEvent(&event);
}

void pushMouse(const std::string& action, float x, float y)
{
    SDL_Event event;
    SDL_zero(event);
    // Fractions are cut off, so 412.8 becomes 412.
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    // Moves the real cursor too; a null window means the one with mouse focus. SDL may queue a
    // motion event of its own for this, ahead of the event pushed below.
    SDL_WarpMouseInWindow(nullptr, ix, iy);
    if (action == "mousemove")
    {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId();
        // A move is sent as a drag, with the left button marked as down.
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

// What the window manager sends when the window's close button is pressed.
void closeWindow()
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = windowId();
    SDL_PushEvent(&event);
}

BaseGameScene* runningLevelScene()
{
    return dynamic_cast<BaseGameScene*>(engine::Director::getInstance()->getRunningScene());
}
} // namespace

bool AutomationInputScript::isWait(const std::string& action)
{
    // These steps end on a condition, fall under the timeout and may close a repeat. Plain "wait"
    // is not among them: it ends by time alone.
    return action == "waitlog" || action == "waitscene" || action == "waitlevel" || action == "waitmenu" ||
           action == "waitmoved" || action == "waitstate";
}

// Reads what follows the action word, which the caller has already taken, and recurses once for
// the wait inside a repeat. The fields of Step are shared between actions: a is seconds, metres, a
// state number or an x value, depending on the action.
bool AutomationInputScript::parseStep(std::istream& words, Step& step)
{
    if (step.action == "wait" || step.action == "timeout")
        return static_cast<bool>(words >> step.a) && step.a >= 0.0f;
    // One word is read, so a name given here cannot contain spaces.
    if (step.action == "keydown" || step.action == "keyup" || step.action == "press" ||
        step.action == "logobject" || step.action == "waitscene")
        return static_cast<bool>(words >> step.name);
    if (step.action == "mousedown" || step.action == "mousemove" || step.action == "mouseup")
    {
        if (!(words >> step.target))
            return false;
        if (step.target == "object")
            return static_cast<bool>(words >> step.name >> step.a >> step.b);
        if (step.target == "at" || step.target == "from")
            return static_cast<bool>(words >> step.a >> step.b);
        return false;
    }
    if (step.action == "waitmoved")
        return static_cast<bool>(words >> step.name >> step.a) && step.a > 0.0f;
    if (step.action == "waitstate")
    {
        // The state is read as an integer, so that a fraction is not taken as a state, then kept
        // in the float a; waitOver casts it back before comparing.
        int state = -1;
        if (!(words >> step.name >> state) || state < 0)
            return false;
        step.a = static_cast<float>(state);
        return true;
    }
    if (step.action == "waitlog" || step.action == "shot" || step.action == "mark")
    {
        // Takes the rest of the line, inner spaces included: "waitlog level 3 ready" looks for
        // "level 3 ready". Trailing spaces stay part of the text.
        std::getline(words >> std::ws, step.name);
        return !step.name.empty();
    }
    if (step.action == "waitmenu")
    {
        // No item is allowed here; the wait then accepts whichever item has the focus.
        std::getline(words >> std::ws, step.name);
        return true;
    }
    if (step.action == "repeat")
    {
        std::string every;
        std::string until;
        // For "repeat Down every 0.5 until waitmenu 3", name is Down, a is 0.5 and the inner
        // action is waitmenu; the recursive call then reads the 3. The isWait test keeps a repeat
        // from holding another repeat.
        auto wait = std::make_shared<Step>();
        if (!(words >> step.name >> every >> step.a >> until >> wait->action) || every != "every" ||
            until != "until" || step.a <= 0.0f || !isWait(wait->action) || !parseStep(words, *wait))
            return false;
        step.until = std::move(wait);
        return true;
    }
    // These two take no arguments. An unknown action also ends up here and is refused.
    return step.action == "waitlevel" || step.action == "close";
}

// Expects a freshly made object: the step list is replaced, but the progress fields are not reset.
// One bad line empties the list, so half a script is never played.
bool AutomationInputScript::parse(const std::string& text)
{
    _steps.clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        Step step;
        // Blank lines are skipped, and so are lines whose first word begins with #, even when
        // indented. A # further along a line is ordinary text.
        if (!(words >> step.action) || step.action[0] == '#')
            continue;
        // The whole line is kept for the message logged when a wait gives up.
        step.line = line;
        if (!parseStep(words, step))
        {
            Logger::getInstance()->log("AutomationInputScript - cannot read the line: " + line);
            _steps.clear();
            return false;
        }
        _steps.push_back(step);
    }
    return true;
}

namespace
{
// Takes the object's real class at run time and cuts everything up to the last "::", so a type
// printed as "ui::SomeScene" gives "SomeScene". If demangling fails, the raw type name is used
// instead.
std::string classNameOf(const engine::Node* node)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(*node).name();
    // __cxa_demangle allocates with malloc, hence free; freeing null does nothing.
    std::free(demangled);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// The running scene as the given class, or a child of it that is (the pause scene is a layer
/// pushed inside a plain scene).
template <class T>
T* inRunningScene()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(scene))
        return found;
    for (engine::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}
} // namespace

bool AutomationInputScript::sceneShows(const std::string& name)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return false;
    // The names must be equal, so a derived class does not match the name of its base, unlike the
    // casts in inRunningScene.
    if (classNameOf(scene) == name)
        return true;
    for (engine::Node* child : scene->getChildren())
        if (child != nullptr && classNameOf(child) == name)
            return true;
    return false;
}

// Looks for the developer list first, then the pause scene, then a level whose logic is a
// GameMenuLogic. The caption is written only for the developer list and otherwise left as passed
// in, so waitmenu with a caption can be met only there; other menus need an index.
GameMenu* AutomationInputScript::runningMenu(std::string* caption)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GameMenu* menu = nullptr;
    if (auto* list = inRunningScene<DebugLevelsMenuScene>())
    {
        menu = list->getMenu();
        // The test for a negative index must come before the cast, which would turn -1 into a huge
        // number.
        if (menu != nullptr && caption != nullptr && menu->current >= 0 &&
            static_cast<size_t>(menu->current) < list->getItemCount())
            *caption = list->getItemText(static_cast<size_t>(menu->current));
    }
    else if (auto* pause = inRunningScene<GamePauseScene>())
        menu = pause->getPauseLayer() != nullptr ? pause->getPauseLayer()->getMenu() : nullptr;
    else if (auto* game = dynamic_cast<BaseGameScene*>(scene))
    {
        BaseLevelWorld* world = game->getWorld();
        auto* logic = world != nullptr ? dynamic_cast<GameMenuLogic*>(world->getLevelLogic()) : nullptr;
        if (logic == nullptr)
            return nullptr;
        // The first menu in this order that is started and enabled wins.
        for (GameMenu* candidate : {logic->getMainMenu(), logic->getLevelsMenu(), logic->getDeveloperMenu(),
                                    logic->getCameraPointMenu()})
            if (candidate != nullptr && candidate->isStarted() && candidate->enabled)
                return candidate;
        return nullptr;
    }
    return menu != nullptr && menu->isStarted() && menu->enabled ? menu : nullptr;
}

// Goes from metres to layer pixels, then to design coordinates, then back through the view's
// mapping to window pixels. The outputs are written only when true is returned.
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
    // Two more probe points give the scale on each axis. If window x 0 maps to design -50 and x 1
    // to -48, the scale is 2, and design 150 lies at (150 + 50) / 2 = window 100. A scale of zero
    // is refused below, as it would divide by zero.
    const engine::Vec2 unitX = view->convertWindowToDesign(1.0f, 0.0f);
    const engine::Vec2 unitY = view->convertWindowToDesign(0.0f, 1.0f);
    if (unitX.x == origin.x || unitY.y == origin.y)
        return false;
    *x = (design.x - origin.x) / (unitX.x - origin.x);
    *y = (design.y - origin.y) / (unitY.y - origin.y);
    return true;
}

// The body is looked up by name on each call, and no body pointer is kept between frames.
b2Body* AutomationInputScript::objectBody(const std::string& name)
{
    BaseGameScene* scene = runningLevelScene();
    BaseLevelWorld* world = scene != nullptr ? scene->getWorld() : nullptr;
    WorldContent* content = world != nullptr ? world->getWorldContent() : nullptr;
    auto* object = content != nullptr ? dynamic_cast<BaseWorldObject*>(content->findObjectByName(name)) : nullptr;
    return object != nullptr ? object->getMainBody() : nullptr;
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
    // Only a Player has a state; the number logged is the one waitstate compares with.
    if (auto* player = dynamic_cast<Player*>(object))
        line += " state " + std::to_string(static_cast<int>(player->getStateType()));
    Logger::getInstance()->log(line);
}

// A successful waitlog moves the search position and a first waitmoved stores its starting place,
// so asking is not free of side effects: runStep calls this at most once a frame.
bool AutomationInputScript::waitOver(const Step& step)
{
    if (step.action == "waitlog")
    {
        const std::string text = Logger::getInstance()->getText();
        const size_t found = _logFrom <= text.size() ? text.find(step.name, _logFrom) : std::string::npos;
        if (found == std::string::npos)
            return false;
        // The next search starts behind this match: a 5-letter text found at 120 moves it to 125.
        // Text logged before the wait began still counts if it lies after the last match.
        _logFrom = found + step.name.size();
        return true;
    }
    if (step.action == "waitlevel")
        return runningLevelScene() != nullptr && runningLevelScene()->isRunning();
    if (step.action == "waitmoved")
    {
        // Game time, not wall time: on a loaded machine a frame runs fewer fixed steps than its
        // length asks for, so a fixed wait may end before a creature has stirred. Measured from the
        // last logged place: on a loaded machine the move may be over before the wait begins.
        b2Body* body = objectBody(step.name);
        // A missing object is not an error; the wait goes on until it appears or the timeout
        // passes.
        if (body == nullptr)
            return false;
        // With a logged place the distance can be met on the first look: logged at (2, 0) and now
        // at (3.5, 0) gives 1.5, enough for a wait of 1 metre. Without one, the first look only
        // records the start.
        if (!_movedFromSet)
        {
            const auto logged = _loggedAt.find(step.name);
            _movedFrom = logged != _loggedAt.end() ? logged->second : body->GetPosition();
            _movedFromSet = true;
            if (logged == _loggedAt.end())
                return false;
        }
        return (body->GetPosition() - _movedFrom).Length() >= step.a;
    }
    if (step.action == "waitscene")
        return sceneShows(step.name);
    if (step.action == "waitstate")
    {
        BaseGameScene* scene = runningLevelScene();
        BaseLevelWorld* world = scene != nullptr ? scene->getWorld() : nullptr;
        WorldContent* content = world != nullptr ? world->getWorldContent() : nullptr;
        auto* player = content != nullptr ? dynamic_cast<Player*>(content->findObjectByName(step.name)) : nullptr;
        return player != nullptr && static_cast<int>(player->getStateType()) == static_cast<int>(step.a);
    }
    // waitmenu: the menu's own gate (on, not busy focusing, 0.2 s since the last action) open.
    std::string caption;
    GameMenu* menu = runningMenu(&caption);
    if (menu == nullptr || menu->busy == 1 || menu->items.empty() ||
        GameMenu::now() - menu->lastActionTime < GameMenu::kActionInterval)
        return false;
    if (step.name.empty())
        return true;
    // A text made only of digits is always an index, so "2" means the item at index 2 and never a
    // caption "2".
    if (step.name.find_first_not_of("0123456789") == std::string::npos)
        return menu->current == std::atoi(step.name.c_str());
    return caption == step.name;
}

// True moves the script on; false brings the same step back next frame.
bool AutomationInputScript::runStep(const Step& step, float dt)
{
    if (isWait(step.action))
        return waitOver(step);
    if (step.action == "wait")
    {
        // A loaded machine's long frames run fewer fixed steps than they last (the rest is dropped):
        // in a level the wait counts what the level lived through, so what it waits for (a landing,
        // a walk) has happened however slow the frames.
        _waited += _inLevel ? _levelStepped : dt;
        // A frame of 0.25 s that ran only 4 steps of 1/60 s adds about 0.067 s in a level, but the
        // full 0.25 s elsewhere.
        return _waited >= step.a;
    }
    if (step.action == "mark")
    {
        Logger::getInstance()->log("AutomationInputScript - mark " + step.name);
        return true;
    }
    if (step.action == "timeout")
    {
        // Holds for all later steps until another timeout step changes it.
        _timeout = step.a;
        return true;
    }
    if (step.action == "press")
    {
        // The first call sends the key down and returns false; the second, a frame later, sends it
        // up and finishes.
        pushKey(step.name, !_keyHeld);
        _keyHeld = !_keyHeld;
        return !_keyHeld;
    }
    if (step.action == "repeat")
    {
        // Down one frame, up the next; the wait is looked at only with the key up.
        if (_keyHeld)
        {
            pushKey(step.name, false);
            _keyHeld = false;
            return false;
        }
        // Tested before pressing, so a condition that already holds sends no key at all.
        if (waitOver(*step.until))
            return true;
        _sincePress += dt;
        // _waited is still zero on the first pass, which makes the first press immediate. With
        // "every 0.5" and frames of 0.25 s, frame 1 presses, frame 2 releases without counting
        // time, and frame 4 presses again.
        if (_sincePress >= step.a || _waited == 0.0f)
        {
            _sincePress = 0.0f;
            pushKey(step.name, true);
            _keyHeld = true;
        }
        _waited += dt;
        return false;
    }
    if (step.action == "keydown" || step.action == "keyup")
    {
        pushKey(step.name, step.action == "keydown");
        return true;
    }
    if (step.action == "logobject")
    {
        logObject(step.name);
        // Remembers the place for a later waitmoved; if there is no body, an earlier entry stays.
        if (b2Body* body = objectBody(step.name))
            _loggedAt[step.name] = body->GetPosition();
        return true;
    }
    if (step.action == "shot")
    {
        // A failed picture is logged, but the script goes on.
        const bool written = AutomationHooks::writeScreenshot(step.name);
        Logger::getInstance()->log(std::string("AutomationInputScript - shot ") + (written ? "" : "failed ") +
                                   step.name);
        return true;
    }
    if (step.action == "close")
    {
        closeWindow();
        return true;
    }
    float x = step.a;
    float y = step.b;
    if (step.target == "object")
    {
        // While the object is missing the step stays current, and update counts this time towards
        // the timeout.
        if (!objectWindowPosition(step.name, &x, &y))
            return false;
        x += step.a;
        y += step.b;
    }
    else if (step.target == "from")
    {
        // After a press at (400, 300), "from 50 -20" gives (450, 280). Only mousedown moves this
        // reference point.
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

bool AutomationInputScript::levelTimeStepped(float* seconds)
{
    *seconds = 0.0f;
    BaseGameScene* scene = runningLevelScene();
    BaseLevelWorld* world = scene != nullptr && scene->isRunning() ? scene->getWorld() : nullptr;
    BaseLevelLogic* logic = world != nullptr ? world->getLevelLogic() : nullptr;
    auto* driver = logic != nullptr ? dynamic_cast<FixedTimeInterpolationTest*>(logic->getPhysicsStepper()) : nullptr;
    if (driver == nullptr)
    {
        // Forgetting the driver makes the next level start its count afresh.
        _levelDriver = nullptr;
        return false;
    }
    // 120 steps last time and 123 now, at 1/60 s each, give 0.05 s. A new driver, or a count lower
    // than before, gives 0 for this frame, but still returns true.
    const long long steps = driver->getStepsRun();
    // A level met for the first time (or a new one) counts from here.
    if (driver == _levelDriver && steps >= _levelSteps)
        *seconds = static_cast<float>(steps - _levelSteps) * driver->getStep();
    _levelDriver = driver;
    _levelSteps = steps;
    return true;
}

bool AutomationInputScript::update(float dt)
{
    if (_next >= _steps.size())
        return true;
    // Must run every frame, whatever the step, or the first wait after other steps would be
    // credited with all the level time since the last call.
    _inLevel = levelTimeStepped(&_levelStepped);
    const Step& step = _steps[_next];
    // Steps that may never finish by themselves and so need the timeout.
    const bool waits = isWait(step.action) || step.action == "repeat" || step.target == "object";
    if (runStep(step, dt))
    {
        ++_next;
        // Cleared for each new step; waits and repeats rely on starting from zero.
        _waited = 0.0f;
        _sincePress = 0.0f;
        _movedFromSet = false;
        return _next >= _steps.size();
    }
    // A repeat adds its own time in runStep and would otherwise be counted twice. The timeout runs
    // on frame time, even inside a level.
    if (waits && step.action != "repeat")
        _waited += dt;
    if (waits && _waited > _timeout)
    {
        // Only a repeat can give up with this flag set, so step.name is the key to let go.
        if (_keyHeld)
            pushKey(step.name, false);
        _keyHeld = false;
        Logger::getInstance()->log("AutomationInputScript - gave up waiting at: " + step.line);
        // Skips all remaining steps; the caller sees true and treats the script as finished.
        _next = _steps.size();
        return true;
    }
    return false;
}
