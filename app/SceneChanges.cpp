/*
 * Builds the loading scene that leads from one scene to the next, and fades between scenes.
 * switchScene() stops all sounds, gathers load work, unload work and the scene factory in a
 * LoadingSceneManager, and wraps it in a loading scene picked by the transition. It only returns
 * that scene; showing it is up to the caller, for example through runFadeTransition(). The current
 * scene entry is one pointer shared by the whole file, which switchScene() reads for a retry and
 * overwrites at its end.
 */
#include "app/SceneChanges.h"

#include "app/LoadingSceneBlackToWhite.h"
#include "app/LoadingSceneFromLevelsMenu.h"
#include "app/LoadingSceneRetryLevel.h"
#include "app/Logger.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Color4B.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "level/BaseSceneInfo.h"
#include "level/LevelInfo.h"
#include "media/SoundManager.h"

namespace
{
// Not owned here: nothing in this file deletes it, so an entry must outlive its time as the
// current one.
BaseSceneInfo* s_currentSceneInfo = nullptr;
}

BaseSceneInfo* getCurrentSceneInfo()
{
    return s_currentSceneInfo;
}

void setCurrentSceneInfo(BaseSceneInfo* info)
{
    s_currentSceneInfo = info;
}

engine::Scene* switchScene(BaseSceneInfo* leaving, BaseSceneInfo* target, SceneTransition transition)
{
    if (SoundManager* sounds = SoundManager::getInstance())
        sounds->stopAll();

    ResourceUnloadManager* unloadManager = nullptr;
    if (leaving != nullptr)
    {
        // Both sides need level info because the log line reads a world path from each; otherwise
        // the switch goes on without the message.
        if (target != nullptr && leaving->getLevelInfo() != nullptr && target->getLevelInfo() != nullptr)
        {
            Logger::getInstance()->log("Loading from - " + leaving->getLevelInfo()->getWorldPath() + " to - " +
                                       target->getLevelInfo()->getWorldPath());
        }
        unloadManager = leaving->createUnloadManager();
    }

    auto* manager = new LoadingSceneManager();
    if (transition == RetryLevel)
    {
        // A restart passes no leaving entry: nothing to unload, the running level loads again.
        delete unloadManager;
        if (s_currentSceneInfo != nullptr)
        {
            // A retry takes everything from the current entry, not from target, and asks for the
            // retry load manager instead of the usual one.
            manager->loadManager = s_currentSceneInfo->createRetryLoadManager();
            manager->sceneFactory = s_currentSceneInfo->getSceneFactory();
            manager->levelInfo = s_currentSceneInfo->getLevelInfo();
        }
    }
    else if (target != nullptr)
    {
        manager->levelInfo = target->getLevelInfo();
        manager->sceneFactory = target->getSceneFactory();
        manager->loadManager = target->createLoadManager();
        manager->unloadManager = unloadManager;
    }
    else
    {
        // With no target there is nothing to load, so the manager carries only the unload work.
        manager->unloadManager = unloadManager;
    }

    engine::Scene* scene = nullptr;
    switch (transition)
    {
    case RetryLevel:
        scene = LoadingSceneRetryLevel::createScene(manager);
        break;
    case FromLogo:
        scene = LoadingSceneBlackToWhite::createScene(manager);
        break;
    case ToMenu:
    case LevelChange:
    default:
        scene = LoadingSceneFromLevelsMenu::createScene(manager);
        break;
    }
    // Set last, because the retry branch above still needs the previous entry.
    s_currentSceneInfo = target;
    return scene;
}

void runFadeTransition(engine::Scene* next, float duration, const engine::Color3B& color)
{
    if (next == nullptr)
        return;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    const engine::Size size = director->getWinSize();
    const engine::Color4B opaque(color.r, color.g, color.b, 255);

    // Keeps next alive while the curtain closes, as the director gets it only in the callback.
    // Both paths release it right after replaceScene().
    next->retain();
    // Next starts fully covered in the fade colour, so the swap from the closed curtain to the new
    // scene shows no jump.
    engine::LayerColor* cover = engine::LayerColor::create(opaque, size.width, size.height);
    next->addChild(cover, kFadeLayerZOrder);

    if (running == nullptr)
    {
        // Nothing to fade from: show the next scene at once and fade its cover away.
        director->replaceScene(next);
        next->release();
        cover->runAction(engine::FadeOut::create(duration * 0.5f));
        return;
    }

    engine::LayerColor* curtain = engine::LayerColor::create(opaque, size.width, size.height);
    // The colour is opaque, so opacity must start at 0 for the fade-in to begin from a visible
    // scene.
    curtain->setOpacity(0);
    running->addChild(curtain, kFadeLayerZOrder);
    // With a duration of 1 second the curtain closes for 0.5, the scenes swap, and the cover
    // clears for 0.5. The lambda copies its values because this function has returned by then.
    curtain->runAction(engine::Sequence::create(
        engine::FadeIn::create(duration * 0.5f),
        engine::CallFunc::create([next, cover, duration]() {
            engine::Director::getInstance()->replaceScene(next);
            next->release();
            cover->runAction(engine::FadeOut::create(duration * 0.5f));
        }),
        nullptr));
}
