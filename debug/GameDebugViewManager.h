#pragma once

#include "debug/ImguiView.h"

// The developer views of the running game (frame rate, physics, level tools); one per process.
class GameDebugViewManager final : public ImguiView
{
public:
    /// Null until addGameDebugViewManager made it.
    static GameDebugViewManager* getInstance();
    /// Takes it out of the ImGui manager and frees it.
    static void destroyInstance();

    GameDebugViewManager();
    ~GameDebugViewManager() override;

    /// Whether the frame rate is shown ("-fps").
    bool isShowFps() const { return _showFps; }

private:
    bool _showFps = false;
};

/// Creates the manager on first use and adds it to the ImGui manager's views (creating that too).
void addGameDebugViewManager();
