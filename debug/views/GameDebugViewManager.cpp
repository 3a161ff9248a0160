/*
 * Draws the developer overlay once per ImGui frame: an optional FPS window and, while the views
 * are switched on, the debug view that matches the running scene. Each frame the scene is turned
 * into a kind number, the kind picks a view from a map, and a change of view detaches the old one
 * before attaching the new. The map owns the views while the current view is a plain pointer into
 * it, so a view has to be detached before its entry is replaced or erased. Input and scene-exit
 * hooks call back into the single instance and are cleared when it dies.
 */
#include "debug/views/GameDebugViewManager.h"

#include "app/state/GameSettings.h"
#include "debug/views/DebugView.h"
#include "debug/views/DefaultDebugView.h"
#include "debug/imgui/ImguiManager.h"
#include "engine/base/Director.h"
#include "engine/renderer/Renderer.h"
#include "input/GameControllerListener.h"
#include "level/scenes/BaseGameScene.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <utility>

namespace
{
GameDebugViewManager* s_instance = nullptr;
GameDebugViewManager::SceneKindResolver s_sceneKindResolver;

// The window ImGui opens by itself when something is drawn outside any window.
bool isImplicitDebugWindow(const ImGuiWindow* window)
{
    // Compares 14 characters, the full length of the literal without its terminator, so a longer
    // name with this prefix also matches.
    return window != nullptr && std::strncmp(window->Name, "Debug##Default", 14) == 0;
}

void clearFocus()
{
    // FocusWindow works on the current context, so the call is skipped when there is none.
    if (ImGui::GetCurrentContext() != nullptr)
        ImGui::FocusWindow(nullptr);
}
} // namespace

GameDebugViewManager* GameDebugViewManager::getInstance()
{
    return s_instance;
}

void GameDebugViewManager::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    // The ImGui manager holds a plain pointer to this view, so it is taken out before the delete.
    if (ImguiManager* imgui = ImguiManager::getInstance())
        imgui->removeView(s_instance);
    delete s_instance;
    s_instance = nullptr;
}

GameDebugViewManager::GameDebugViewManager()
    : _showFps(GameSettings::getInstance()->isShowFps())
{
    _views[0] = std::make_unique<DefaultDebugView>();
    GameControllerListener::setDebugWindowToggle([this]() { toggleViews(); });
    BaseGameScene::setExitHook([this]() { detachCurrentView(); });
}

GameDebugViewManager::~GameDebugViewManager()
{
    // Both hooks captured this, so they are cleared before anything else is torn down.
    GameControllerListener::setDebugWindowToggle(nullptr);
    BaseGameScene::setExitHook(nullptr);
    // The views are still alive here, because the map is destroyed only after the destructor body
    // ends.
    if (_currentView != nullptr)
        _currentView->onDetach();
    _currentView = nullptr;
}

void GameDebugViewManager::setSceneKindResolver(SceneKindResolver resolver)
{
    s_sceneKindResolver = std::move(resolver);
}

void GameDebugViewManager::setView(int kind, std::unique_ptr<DebugView> view)
{
    // Assigning or erasing the entry frees the old view, so it is detached first if it is current.
    // The replacement is attached by a later draw, not here.
    auto found = _views.find(kind);
    if (found != _views.end() && found->second.get() == _currentView)
        detachCurrentView();
    if (view == nullptr)
        _views.erase(kind);
    else
        _views[kind] = std::move(view);
}

void GameDebugViewManager::toggleViews()
{
    // The view shows the cursor when it attaches at the next frame and hides it when it detaches.
    _viewsEnabled = !_viewsEnabled;
}

void GameDebugViewManager::detachCurrentView()
{
    if (_currentView == nullptr)
        return;
    _currentView->onDetach();
    _currentView = nullptr;
}

void GameDebugViewManager::draw()
{
    if (!_viewsEnabled)
    {
        // True only on the first draw after switching off; later frames find no current view and
        // leave the focus alone.
        if (_currentView != nullptr)
        {
            detachCurrentView();
            clearFocus();
        }
    }
    else
    {
        updateCurrentView();
    }
    if (_showFps)
        drawFpsWindow();
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (context != nullptr && isImplicitDebugWindow(context->NavWindow))
        clearFocus();
}

void GameDebugViewManager::updateCurrentView()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A negative kind means no view. Without a resolver a running scene gets kind 0, the entry
    // filled by the constructor.
    int kind = -1;
    if (scene != nullptr)
        kind = s_sceneKindResolver ? s_sceneKindResolver(scene) : 0;
    auto found = kind >= 0 ? _views.find(kind) : _views.end();
    if (found == _views.end() || !found->second)
    {
        detachCurrentView();
        return;
    }
    DebugView* view = found->second.get();
    // Scenes of one kind share a view, so this test alone does not notice a move between them. The
    // exit hook clears the pointer, which makes the next draw attach again.
    if (view != _currentView)
    {
        detachCurrentView();
        _currentView = view;
        _currentView->onAttach();
    }
    _currentView->draw();
}

void GameDebugViewManager::drawFpsWindow()
{
    ImGuiIO& io = ImGui::GetIO();
    // Set on every frame so the window follows a resize: a display 720 high puts its top at 600.
    ImGui::SetNextWindowPos(ImVec2(10.0f, io.DisplaySize.y - 120.0f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.3f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("FPS Window", &_showFps, flags))
    {
        ImGuiContext* context = ImGui::GetCurrentContext();
        // If the overlay has taken the navigation focus, it gives it up at once.
        if (context->NavWindow != nullptr && context->NavWindow == context->CurrentWindow)
            clearFocus();
        const float framerate = io.Framerate > 0.0f ? io.Framerate : 0.0f;
        const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
        const int batches = renderer != nullptr ? static_cast<int>(renderer->getDrawnBatches()) : 0;
        const int vertices = renderer != nullptr ? static_cast<int>(renderer->getDrawnVertices()) : 0;
        const ImVec4 yellow(1.0f, 1.0f, 0.0f, 1.0f);
        // The guard avoids a division by zero; 60 FPS shows as 16.667 ms.
        ImGui::TextColored(yellow, "%.3f ms/frame (%.1f FPS)", framerate > 0.0f ? 1000.0f / framerate : 0.0f,
                           framerate);
        ImGui::TextColored(yellow, "Draw Calls : %d", batches);
        ImGui::TextColored(yellow, "Draw Vertices : %d", vertices);
        ImGui::Separator();
        ImGui::TextColored(ImVec4(0.6f, 1.0f, 0.4f, 1.0f), "Mouse Position: (%.1f,%.1f)", io.MousePos.x,
                           io.MousePos.y);
    }
    // ImGui needs End after every Begin, even when Begin returned false.
    ImGui::End();
}

void addGameDebugViewManager()
{
    // A repeated call returns here, so the view is registered once.
    if (s_instance != nullptr)
        return;
    s_instance = new GameDebugViewManager();
    ImguiManager::createInstance()->addView(s_instance);
}
