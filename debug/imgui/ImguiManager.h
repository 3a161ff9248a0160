#pragma once

#include <vector>

class ImguiView;

// The developer UI's list of top-level windows, drawn in order every ImGui frame; it also puts
// the ImGui layer on top of each running scene. Views are owned by whoever added them.
class ImguiManager
{
public:
    /// Null until created.
    static ImguiManager* getInstance();
    /// Creates the manager when it does not exist (plain, no views).
    static ImguiManager* createInstance();
    static void destroyInstance();

    ImguiManager() = default;
    virtual ~ImguiManager();
    ImguiManager(const ImguiManager&) = delete;
    ImguiManager& operator=(const ImguiManager&) = delete;

    /// Schedules the per-frame layer check and registers the view drawing with the ImGui frame.
    virtual void start();
    /// Undoes start: no layer check, the running scene's layer removed, no view drawing.
    virtual void stop();
    /// Same as start (kept for the start-up code).
    void init() { start(); }

    void addView(ImguiView* view);
    void removeView(ImguiView* view);
    const std::vector<ImguiView*>& getViews() const { return _views; }
    bool isInitialized() const { return _started; }

    /// Adds an ImGui layer to the running scene when it has none among its direct children.
    void ensureImguiLayer();
    /// Draws every visible view in list order (inside the ImGui frame).
    void drawViews();

private:
    std::vector<ImguiView*> _views;
    bool _started = false;
};
