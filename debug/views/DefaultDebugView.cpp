/*
 * Runs the developer tools of a level: menu bar, object inspector, physics window, free camera and
 * debug keys. Attaching collects pointers to the running world, its debug layer and its logic, and
 * creates the inspector and two camera handlers; detaching undoes this in a fixed order. In
 * between, draw runs once per frame, where menu clicks mostly just set flags that later steps of
 * the same frame act on. The camera handlers need the most care, since the level's logic may come
 * to own those it has run.
 */
#include "debug/views/DefaultDebugView.h"

#include "level/world/effects/ContentLayer.h"

#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/draw/DebugLayer.h"
#include "debug/imgui/TestImguiView.h"
#include "debug/inspector/ObjectsTreeView.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/world/BaseLevelWorld.h"
#include "view/camera/KeyboardCameraHandler.h"
#include "view/camera/MouseCameraHandler.h"
#include "level/world/effects/ContentLayer.h"
#include "world/objects/BaseWorldObject.h"
#include "world/physics/FixedTimeInterpolationTest.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace
{
// The value the physics window shows when the level's stepper is not a FixedTimeInterpolationTest.
constexpr float kDefaultLowPassFilter = 0.75f;

void setCursorVisible(bool visible)
{
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setCursorVisible(visible);
}
} // namespace

DefaultDebugView::DefaultDebugView()
{
    _enabled = true;
    _priority = 0;
}

// Detaches if still attached, so that the controllers manager keeps no pointer to a destroyed
// listener and the level gets its camera handler back.
DefaultDebugView::~DefaultDebugView()
{
    if (_attached)
        onDetach();
}

void DefaultDebugView::onAttach()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* gameScene = dynamic_cast<BaseGameScene*>(scene);
    // Without a running scene, or with one that is not a game scene, the world is null and the
    // view attaches with the menu and test view only.
    attachTo(gameScene != nullptr ? gameScene->getWorld() : nullptr);
}

// Takes a null world too. The order matters inside: the draw layer is asked from the debug layer,
// and _logic must be set before createCameraHandlers, which makes no handlers without it.
void DefaultDebugView::attachTo(BaseLevelWorld* world)
{
    _attached = true;
    if (world != nullptr)
    {
        _world = world;
        _debugLayer = dynamic_cast<DebugLayer*>(world->getDebugLayer());
        _drawLayer = _debugLayer != nullptr ? _debugLayer->getDebugDrawLayer() : nullptr;
        _logic = world->getLevelLogic();
        _objectsView = std::make_unique<ObjectsTreeView>();
        _objectsView->setLevelContent(world->getWorldContent());
        // The callback captures the layer pointer by value, so it does not depend on this view's
        // members. It must not be called after the layer is gone; onDetach destroys the objects
        // view first.
        DebugLayer* layer = _debugLayer;
        _objectsView->setOnPickObject([layer](WorldObject* object) {
            if (layer != nullptr)
                layer->selectObject(dynamic_cast<BaseWorldObject*>(object));
        });
        // The flag and the world's layer visibility are set together so that the menu tick matches
        // what is on screen.
        _showDebugLayer = true;
        _showTestView = false;
        _showPhysicsWorld = false;
        _freeCamera = false;
        world->setDebugLayerVisible(true);
        createCameraHandlers();
        if (ControllersManager* controllers = ControllersManager::getInstance())
            controllers->addListener(this);
        setPriority(kKeyPriority);
        setCursorVisible(true);
    }
    _testView = std::make_unique<TestImguiView>();
}

// Can be called twice: the second call finds null pointers and _attached false and leaves the
// listener and cursor alone. The inspector goes first, since it points to the world's objects.
void DefaultDebugView::onDetach()
{
    _objectsView.reset();
    if (_world != nullptr && _debugLayer != nullptr)
        _world->setDebugLayerVisible(false);
    // If a free camera is running, the level's handler must be put back before the own handlers
    // are deleted, or the logic would keep running a deleted one.
    if (_logic != nullptr && isOwnHandler(_logic->getCameraHandler()))
        restoreSavedHandler();
    _savedHandler = nullptr;
    // Needs _logic to tell which handlers the level owns, so it must come before _logic is
    // cleared.
    deleteOwnHandlers();
    _world = nullptr;
    _logic = nullptr;
    _debugLayer = nullptr;
    _drawLayer = nullptr;
    if (_attached)
    {
        if (ControllersManager* controllers = ControllersManager::getInstance())
            controllers->removeListener(this);
        setCursorVisible(false);
    }
    _attached = false;
    _testView.reset();
}

void DefaultDebugView::createCameraHandlers()
{
    _freeCamera = false;
    // Any stored value other than "KEYBOARD" selects the mouse camera. This is set before the null
    // check so that the menu tick is right even without level logic.
    _cameraType = GameSettings::getInstance()->getDebugSettings().cameraType == "KEYBOARD" ? kKeyboardCamera
                                                                                             : kMouseCamera;
    if (_logic == nullptr)
        return;
    // Records the handler in all three containers, which deleteOwnHandlers clears together. Both
    // handlers are made up front but not installed; updateFreeCamera does that.
    const auto add = [this](int type, LogicHandler* handler) {
        _handlersByType[type] = handler;
        _typeByHandler[handler] = type;
        _ownHandlers.insert(handler);
    };
    if (_handlersByType.count(kKeyboardCamera) == 0)
        add(kKeyboardCamera, new KeyboardCameraHandler(_logic->getWorldCamera(), _logic->getCameraNode()));
    if (_handlersByType.count(kMouseCamera) == 0)
        add(kMouseCamera, new MouseCameraHandler(_logic->getWorldCamera(), _logic->getCameraNode()));
}

// Callers must have checked _logic.
void DefaultDebugView::restoreSavedHandler()
{
    // Put back exactly what the free camera replaced.
    _logic->setCameraHandler(_savedHandler);
    _savedHandler = nullptr;
}

void DefaultDebugView::deleteOwnHandlers()
{
    // A handler the level ever ran belongs to the level, which deletes it with itself.
    for (LogicHandler* handler : _ownHandlers)
    {
        // If only the mouse camera was ever switched on, its handler is in the level's list and is
        // left to the level, while the keyboard handler is deleted here. Without logic, all of
        // them are deleted.
        const bool levelOwns =
            _logic != nullptr && std::find(_logic->getOwnedHandlers().begin(), _logic->getOwnedHandlers().end(),
                                           handler) != _logic->getOwnedHandlers().end();
        if (!levelOwns)
            delete handler;
    }
    _ownHandlers.clear();
    _handlersByType.clear();
    _typeByHandler.clear();
}

LogicHandler* DefaultDebugView::getFreeCameraHandler(int type) const
{
    auto found = _handlersByType.find(type);
    return found != _handlersByType.end() ? found->second : nullptr;
}

// Saves the choice at once but does not touch the running handler; updateFreeCamera, at the end of
// draw, makes the switch if the free camera is on.
void DefaultDebugView::setCameraType(int type)
{
    _cameraType = type;
    GameSettings* settings = GameSettings::getInstance();
    settings->getDebugSettings().cameraType = type == kMouseCamera ? "MOUSE" : "KEYBOARD";
    settings->saveSettings();
}

// Hiding the layer also stops draw from showing the objects window, with its info and edit
// windows.
void DefaultDebugView::setShowDebugLayer(bool show)
{
    _showDebugLayer = show;
    if (_world != nullptr)
        _world->setDebugLayerVisible(show);
}

// Brings the logic's camera handler in line with the flags by looking at the handler that is
// really running. Say the level runs L. Free camera on with the mouse type: L is saved and the
// mouse handler M runs. Type changed to keyboard: K replaces M and L stays saved. Free camera off:
// L comes back.
void DefaultDebugView::updateFreeCamera()
{
    if (_logic == nullptr)
        return;
    LogicHandler* current = _logic->getCameraHandler();
    LogicHandler* wanted = getFreeCameraHandler(_cameraType);
    if (!_freeCamera)
    {
        if (isOwnHandler(current))
            restoreSavedHandler();
        return;
    }
    if (wanted == nullptr)
        return;
    // Also catches a level that installs a new handler while the free camera is on: that one
    // becomes the saved handler and is replaced again.
    if (!isOwnHandler(current))
    {
        _savedHandler = current;
        _logic->setCameraHandler(wanted);
    }
    else if (current != wanted)
    {
        // _savedHandler is left alone here; saving current would store an own handler and lose the
        // level's.
        _logic->setCameraHandler(wanted);
    }
}

// Reaches the physics only if the level's stepper is a FixedTimeInterpolationTest; otherwise just
// the member changes.
void DefaultDebugView::setLowPassFilter(float value)
{
    _lowPassValue = value;
    if (auto* driver = _logic != nullptr ? dynamic_cast<FixedTimeInterpolationTest*>(_logic->getPhysicsStepper())
                                         : nullptr)
        driver->setLowPassFilter(value);
}

// Each End call belongs inside the branch where its Begin returned true, as ImGui requires for
// menus and the main menu bar.
void DefaultDebugView::drawMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu("Main"))
    {
        // ImGui only prints the "F2" text and does not handle the key. The setter is used instead
        // of flipping the flag because the world's layer must follow.
        if (ImGui::MenuItem("Debug Layer", "F2", _showDebugLayer))
            setShowDebugLayer(!_showDebugLayer);
        if (ImGui::MenuItem("Test View", nullptr, _showTestView))
            _showTestView = !_showTestView;
        if (ImGui::MenuItem("Free Camera", nullptr, _freeCamera))
            _freeCamera = !_freeCamera;
        if (ImGui::BeginMenu("Free Camera Type"))
        {
            if (ImGui::MenuItem("Mouse Camera", nullptr, _cameraType == kMouseCamera))
                setCameraType(kMouseCamera);
            if (ImGui::MenuItem("Keyboard Camera", nullptr, _cameraType == kKeyboardCamera))
                setCameraType(kKeyboardCamera);
            ImGui::Separator();
            ImGui::EndMenu();
        }
        if (ImGui::BeginMenu("Show Objects"))
        {
            const bool shown = _debugLayer != nullptr && _debugLayer->isRadialSoundPlacesShown();
            // The item is evaluated before the null check, so it is drawn without a debug layer
            // too; a click then does nothing.
            if (ImGui::MenuItem("Radial Sound Places", nullptr, shown) && _debugLayer != nullptr)
                _debugLayer->setRadialSoundPlacesShown(!shown);
            ImGui::Separator();
            ImGui::EndMenu();
        }
        ImGui::Separator();
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("World Properties"))
    {
        if (ImGui::MenuItem("Physics World", nullptr, _showPhysicsWorld))
            _showPhysicsWorld = !_showPhysicsWorld;
        ImGui::Separator();
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Help"))
    {
        ImGui::MenuItem("F1 shows and hides these tools");
        ImGui::Separator();
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
}

void DefaultDebugView::drawPhysicsWorld()
{
    ImGui::SetNextWindowSize(ImVec2(200.0f, 100.0f), ImGuiCond_FirstUseEver);
    ImGui::Begin("Physics World");
    auto* driver =
        _logic != nullptr ? dynamic_cast<FixedTimeInterpolationTest*>(_logic->getPhysicsStepper()) : nullptr;
    // Reloaded every frame, so the slider shows the value in use. Without a matching stepper it
    // returns to 0.75 on the next frame.
    _lowPassValue = driver != nullptr ? driver->getLowPassFilter() : kDefaultLowPassFilter;
    // The slider's range starts just above zero, not at zero.
    if (ImGui::SliderFloat("LowPassFilter", &_lowPassValue, FLT_EPSILON, 1.0f, "%.3f"))
        setLowPassFilter(_lowPassValue);
    ImGui::End();
}

void DefaultDebugView::draw()
{
    // The menu comes first and updateFreeCamera last, so a click on a window, camera or type entry
    // takes effect in the same frame.
    drawMenuBar();
    if (_showDebugLayer && _debugLayer != nullptr && _objectsView != nullptr)
    {
        // The set is rebuilt from the debug layer's selection each frame, so it holds one object
        // at most and the tree follows a new or cleared selection by itself.
        _objectsView->clearObjects();
        if (BaseWorldObject* selected = _debugLayer->getSelectedObject())
            _objectsView->addObject(selected);
        _objectsView->draw();
    }
    if (_showTestView && _testView != nullptr)
        _testView->draw();
    if (_showPhysicsWorld)
        drawPhysicsWorld();
    updateFreeCamera();
}

bool DefaultDebugView::onKeyEvent(ControllerKeyEvent* event)
{
    // Only presses count; reacting to the release as well would flip each switch straight back.
    // Without a draw layer no key does anything, F3 included.
    if (event == nullptr || _drawLayer == nullptr || event->getKeyState() != KEY_STATE_PRESSED)
        return false;
    switch (event->getKeyCode())
    {
    case GK_1:
        _drawLayer->setShowShapes(!_drawLayer->isShowShapes());
        break;
    case GK_2:
        _drawLayer->setShowCentersOfMass(!_drawLayer->isShowCentersOfMass());
        break;
    case GK_3:
        _drawLayer->setShowJoints(!_drawLayer->isShowJoints());
        break;
    case GK_4:
        _drawLayer->setShowPairs(!_drawLayer->isShowPairs());
        break;
    case GK_5: // code 61, the key the boxes are bound to
        _drawLayer->setShowAABBs(!_drawLayer->isShowAABBs());
        break;
    case GK_F3:
        toggleLevelEffects();
        break;
    default:
        break;
    }
    // The result is false for handled keys as well.
    return false;
}

void DefaultDebugView::toggleLevelEffects()
{
    // Flips the content layer's own flag, with no copy kept here, so a change made elsewhere is
    // respected. Without a world or content layer nothing happens.
    ContentLayer* content = _world != nullptr ? _world->getContentLayer() : nullptr;
    if (content != nullptr)
        content->setEffectsEnabled(!content->isEffectsEnabled());
}
