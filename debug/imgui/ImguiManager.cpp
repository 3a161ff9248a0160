/*
 * Keeps a list of developer windows and draws them from a callback registered with CCIMGUI. While
 * started, a scheduled check gives the running scene an ImGui layer whenever it lacks one, so a
 * newly shown scene gets its own; stop takes back the check, the layer and the callback. The list
 * holds plain pointers that are not deleted here, so a view has to be removed before it is
 * destroyed.
 */
#include "debug/imgui/ImguiManager.h"

#include "debug/imgui/CCIMGUI.h"
#include "debug/imgui/ImGuiLayer.h"
#include "debug/imgui/ImguiView.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"

#include <algorithm>

namespace
{
ImguiManager* s_instance = nullptr;
}

ImguiManager* ImguiManager::getInstance()
{
    return s_instance;
}

ImguiManager* ImguiManager::createInstance()
{
    if (s_instance == nullptr)
        s_instance = new ImguiManager();
    return s_instance;
}

void ImguiManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ImguiManager::~ImguiManager()
{
    // Inside a destructor the virtual call resolves to this class's stop, so a subclass override
    // does not run.
    if (_started)
        stop();
}

void ImguiManager::start()
{
    if (_started)
        return;
    _started = true;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { ensureImguiLayer(); }, this, 0.0f,
                                                              false, kImguiLayerCheckKey);
    CCIMGUI::getInstance()->addCallback([this]() { drawViews(); }, kImguiWindowsCallback);
}

void ImguiManager::stop()
{
    if (!_started)
        return;
    _started = false;
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scheduler* scheduler = director->getScheduler())
        scheduler->unschedule(kImguiLayerCheckKey, this);
    if (engine::Scene* scene = director->getRunningScene())
    {
        if (scene->getChildByName(kImguiLayerName) != nullptr)
            scene->removeChildByName(kImguiLayerName, true);
    }
    CCIMGUI::getInstance()->removeCallback(kImguiWindowsCallback);
}

void ImguiManager::addView(ImguiView* view)
{
    // Null and duplicates are dropped, so a view is drawn at most once per pass.
    if (view != nullptr && std::find(_views.begin(), _views.end(), view) == _views.end())
        _views.push_back(view);
}

void ImguiManager::removeView(ImguiView* view)
{
    _views.erase(std::remove(_views.begin(), _views.end(), view), _views.end());
}

void ImguiManager::ensureImguiLayer()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildByName(kImguiLayerName) != nullptr)
        return;
    // The largest 32-bit int serves as the order value, and the name is what both the check above
    // and stop search for.
    if (ImGuiLayer* layer = ImGuiLayer::create())
        scene->addChild(layer, 2147483647, kImguiLayerName);
}

void ImguiManager::drawViews()
{
    // Index loop: a view may add or remove views while it draws.
    for (size_t i = 0; i < _views.size(); ++i)
    {
        ImguiView* view = _views[i];
        if (view->isVisible())
            view->draw();
    }
}
