#include "debug/views/DefaultDebugView.h"

#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/imgui/TestImguiView.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"

#include <imgui.h>

#include <cfloat>

namespace
{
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

DefaultDebugView::~DefaultDebugView()
{
    if (_attached)
        onDetach();
}

void DefaultDebugView::onAttach()
{
    _attached = true;
    _showDebugLayer = true;
    _showTestView = false;
    _showPhysicsWorld = false;
    _freeCamera = false;
    _cameraType = GameSettings::getInstance()->getDebugSettings().cameraType == "MOUSE" ? 0 : 1;
    if (ControllersManager* controllers = ControllersManager::getInstance())
        controllers->addListener(this);
    setPriority(kKeyPriority);
    setCursorVisible(true);
    _testView = std::make_unique<TestImguiView>();
}

void DefaultDebugView::onDetach()
{
    _attached = false;
    _drawLayer = nullptr;
    if (ControllersManager* controllers = ControllersManager::getInstance())
        controllers->removeListener(this);
    setCursorVisible(false);
    _testView.reset();
}

void DefaultDebugView::setCameraType(int type)
{
    _cameraType = type;
    GameSettings* settings = GameSettings::getInstance();
    settings->getDebugSettings().cameraType = type == 0 ? "MOUSE" : "KEYBOARD";
    settings->saveSettings();
}

void DefaultDebugView::drawMenuBar()
{
    if (!ImGui::BeginMainMenuBar())
        return;
    if (ImGui::BeginMenu("Main"))
    {
        if (ImGui::MenuItem("Debug Layer", "F2", _showDebugLayer))
            _showDebugLayer = !_showDebugLayer;
        if (ImGui::MenuItem("Test View", nullptr, _showTestView))
            _showTestView = !_showTestView;
        if (ImGui::MenuItem("Free Camera", nullptr, _freeCamera))
            _freeCamera = !_freeCamera;
        if (ImGui::BeginMenu("Free Camera Type"))
        {
            if (ImGui::MenuItem("Mouse Camera", nullptr, _cameraType == 0))
                setCameraType(0);
            if (ImGui::MenuItem("Keyboard Camera", nullptr, _cameraType == 1))
                setCameraType(1);
            ImGui::Separator();
            ImGui::EndMenu();
        }
        if (ImGui::BeginMenu("Show Objects"))
        {
            // Needs a level's debug layer: without one the item shows no tick and does nothing.
            ImGui::MenuItem("Radial Sound Places", nullptr, false);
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

void DefaultDebugView::draw()
{
    drawMenuBar();
    if (_showTestView && _testView != nullptr)
        _testView->draw();
    if (_showPhysicsWorld)
    {
        ImGui::SetNextWindowSize(ImVec2(200.0f, 100.0f), ImGuiCond_FirstUseEver);
        ImGui::Begin("Physics World");
        // The level's physics driver is not reachable from here yet: the slider edits its default.
        if (_lowPassValue <= 0.0f)
            _lowPassValue = kDefaultLowPassFilter;
        ImGui::SliderFloat("LowPassFilter", &_lowPassValue, FLT_EPSILON, 1.0f, "%.3f");
        ImGui::End();
    }
}

bool DefaultDebugView::onKeyEvent(ControllerKeyEvent* event)
{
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
    default:
        break;
    }
    return false;
}
