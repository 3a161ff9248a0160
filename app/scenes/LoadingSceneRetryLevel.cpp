/*
 * Restarts with a blank screen: the display hook only logs, the base class does the unloading,
 * loading and building, and the ending hook starts the shared white fade.
 */
#include "app/scenes/LoadingSceneRetryLevel.h"

#include "app/services/Logger.h"

engine::Scene* LoadingSceneRetryLevel::createScene(LoadingSceneManager* manager)
{
    return wrapInScene(new LoadingSceneRetryLevel(manager));
}

LoadingSceneRetryLevel::~LoadingSceneRetryLevel()
{
    // The worker may be inside loadResource() on this object.
    stopLoadTask();
}

void LoadingSceneRetryLevel::loadScene()
{
    Logger::getInstance()->log("loadScene - LoadingSceneRetryLevel");
}

void LoadingSceneRetryLevel::finishLoadingResource()
{
    Logger::getInstance()->log("finishLoadingResource - LoadingSceneRetryLevel");
    fadeToNextScene();
}
