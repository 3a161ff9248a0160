#pragma once

#include "debug/imgui/ImguiView.h"

#include <functional>
#include <map>
#include <memory>

class DebugView;

namespace engine
{
class Scene;
}

// The developer views of the running game: the FPS overlay ("-fps") and, while switched on
// with F1 under "-dl", the debug view of the running scene's kind; one per process.
class GameDebugViewManager final : public ImguiView
{
public:
    /// Kind of the scene's debug view, or -1 for a scene that has none (menus, loading).
    using SceneKindResolver = std::function<int(engine::Scene*)>;

    /// Null until addGameDebugViewManager made it.
    static GameDebugViewManager* getInstance();
    /// Takes it out of the ImGui manager and frees it.
    static void destroyInstance();

    GameDebugViewManager();
    ~GameDebugViewManager() override;

    void draw() override;
    /// Attaches the view of the running scene's kind (detaching another) and draws it.
    void updateCurrentView();
    void drawFpsWindow();

    /// F1: the debug views on or off; the cursor shows while they are on.
    void toggleViews();
    bool isViewsEnabled() const { return _viewsEnabled; }
    /// Takes ownership of the view for scenes of that kind (null removes the kind's view).
    void setView(int kind, std::unique_ptr<DebugView> view);
    DebugView* getCurrentView() const { return _currentView; }
    /// The current view lets go of its scene (a level scene calls it as it exits, while its world
    /// and logic still exist).
    void detachCurrentView();
    /// Decides which scenes have a debug view. Until one is set, every running scene gets the
    /// default view (kind 0); level scenes set one that answers -1 for menus and loading.
    static void setSceneKindResolver(SceneKindResolver resolver);

    /// Whether the frame rate is shown ("-fps").
    bool isShowFps() const { return _showFps; }
    void setShowFps(bool show) { _showFps = show; }

private:

    std::map<int, std::unique_ptr<DebugView>> _views;
    DebugView* _currentView = nullptr;
    bool _showFps = false;
    bool _viewsEnabled = false;
};

/// Creates the manager on first use and adds it to the ImGui manager's views (creating that too).
void addGameDebugViewManager();
