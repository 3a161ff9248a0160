/*
 * Adds a looping skeleton animation to the base class's loading steps, and ends with the shared
 * white fade.
 */
#include "app/scenes/LoadingSceneFromLevelsMenu.h"

#include "app/services/Logger.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

engine::Scene* LoadingSceneFromLevelsMenu::createScene(LoadingSceneManager* manager)
{
    return wrapInScene(new LoadingSceneFromLevelsMenu(manager));
}

LoadingSceneFromLevelsMenu::~LoadingSceneFromLevelsMenu()
{
    // The worker may be inside loadResource() on this object.
    stopLoadTask();
}

void LoadingSceneFromLevelsMenu::loadScene()
{
    Logger::getInstance()->log("loadScene - LoadingSceneFromLevelsMenu");
    _animation = skeleton::SkeletonAnimation::createWithJsonFile("world/animations/LighthouseLoading/skeleton.json",
                                                                 "world/animations/LighthouseLoading/skeleton.atlas", 0.5f);
    // Without the animation the screen stays empty and the loading goes on all the same, since
    // init() learns nothing of what happens here.
    if (_animation == nullptr)
        return;
    _animation->setAnimation(0, "Loading", true);
    engine::Director* director = engine::Director::getInstance();
    // The centre comes from the view's frame size, or from the window size without a view; a 1280
    // by 720 frame puts the animation at (640, 360).
    engine::Size size = director->getOpenGLView() != nullptr ? director->getOpenGLView()->getFrameSize()
                                                             : director->getWinSize();
    _animation->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(_animation);
}

void LoadingSceneFromLevelsMenu::finishLoadingResource()
{
    Logger::getInstance()->log("finishLoadingResource - LoadingSceneFromLevelsMenu");
    fadeToNextScene();
}
