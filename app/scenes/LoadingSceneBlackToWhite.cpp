/*
 * Shows nothing of its own while the base class loads: it logs, and once the next scene is built
 * it starts the white fade, which also ends the stepping.
 */
#include "app/scenes/LoadingSceneBlackToWhite.h"

#include "app/services/Logger.h"

engine::Scene* LoadingSceneBlackToWhite::createScene(LoadingSceneManager* manager)
{
    return wrapInScene(new LoadingSceneBlackToWhite(manager));
}

LoadingSceneBlackToWhite::~LoadingSceneBlackToWhite()
{
    // The worker may be inside loadResource() on this object.
    stopLoadTask();
}

void LoadingSceneBlackToWhite::loadScene()
{
    Logger::getInstance()->log("loadScene - LoadingSceneBlackToWhite");
}

void LoadingSceneBlackToWhite::finishLoadingResource()
{
    Logger::getInstance()->log("finishLoadingResource - LoadingSceneBlackToWhite");
    fadeToNextScene();
}
