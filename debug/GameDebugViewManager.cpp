/*
 * Makes the one developer view on request and lends it to ImguiManager, which draws it but doesn't
 * own it.
 */
#include "debug/GameDebugViewManager.h"

#include "app/GameSettings.h"
#include "debug/ImguiManager.h"

namespace
{
GameDebugViewManager* s_instance = nullptr;
}

GameDebugViewManager* GameDebugViewManager::getInstance()
{
    return s_instance;
}

void GameDebugViewManager::destroyInstance()
{
    if (s_instance == nullptr)
        return;
    // Comes before the delete, or the manager would keep a pointer to a freed view; the manager
    // may be gone already.
    if (ImguiManager* imgui = ImguiManager::getInstance())
        imgui->removeView(s_instance);
    delete s_instance;
    s_instance = nullptr;
}

GameDebugViewManager::GameDebugViewManager()
    : _showFps(GameSettings::getInstance()->isShowFps())
{
}

GameDebugViewManager::~GameDebugViewManager() = default;

void addGameDebugViewManager()
{
    if (s_instance != nullptr)
        return;
    s_instance = new GameDebugViewManager();
    ImguiManager::createInstance()->addView(s_instance);
}
