#pragma once

#include <vector>

class ImguiView;

// The developer UI's frame driver: keeps the developer views and draws them every frame.
// Views are owned by whoever added them.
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

    /// Schedules the per-frame update that draws the views.
    virtual void init();
    void addView(ImguiView* view);
    void removeView(ImguiView* view);
    const std::vector<ImguiView*>& getViews() const { return _views; }
    bool isInitialized() const { return _initialized; }

    /// Draws every view in the order added.
    void update(float dt);

private:
    std::vector<ImguiView*> _views;
    bool _initialized = false;
};
