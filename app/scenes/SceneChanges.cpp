#include "app/scenes/SceneChanges.h"

#include "content/ResourceUnloadManager.h"
#include "app/scenes/LoadingSceneBlackToWhite.h"
#include "app/scenes/LoadingSceneFromLevelsMenu.h"
#include "app/scenes/LoadingSceneRetryLevel.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/BaseSceneInfo.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "ui/debug/DebugMenuList.h"
#include "content/statistics/GameStatistics.h"

#include <memory>

namespace
{
BaseSceneInfo* s_currentSceneInfo = nullptr;

// What the play report and content misses file under from here on: the level's name, or the
// scene's kind for the menus and videos between levels.
void beginReportedScene(BaseSceneInfo* info)
{
    LevelInfo* level = info != nullptr ? info->getLevelInfo() : nullptr;
    PlayReport::get().beginLevel(level != nullptr ? level->getName() : std::string("menu"));
}
}

BaseSceneInfo* getCurrentSceneInfo()
{
    return s_currentSceneInfo;
}

void setCurrentSceneInfo(BaseSceneInfo* info)
{
    s_currentSceneInfo = info;
    beginReportedScene(info);
}

engine::Scene* switchScene(BaseSceneInfo* leaving, BaseSceneInfo* target, SceneTransition transition)
{
    if (SoundManager* sounds = SoundManager::getInstance())
        sounds->stopAll();

    ResourceUnloadManager* unloadManager = nullptr;
    if (leaving != nullptr)
    {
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
    s_currentSceneInfo = target;
    beginReportedScene(target);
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

    next->retain();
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

    // The fade holds the next scene until it shows it; a fade cut short (its scene torn down, the
    // game closed) lets the scene go with the action instead of leaking it.
    std::shared_ptr<engine::Scene> held(next, [](engine::Scene* scene) { scene->release(); });
    engine::LayerColor* curtain = engine::LayerColor::create(opaque, size.width, size.height);
    curtain->setOpacity(0);
    running->addChild(curtain, kFadeLayerZOrder);
    curtain->runAction(engine::Sequence::create(
        engine::FadeIn::create(duration * 0.5f),
        engine::CallFunc::create([held, cover, duration]() {
            engine::Director::getInstance()->replaceScene(held.get());
            cover->runAction(engine::FadeOut::create(duration * 0.5f));
        }),
        nullptr));
}

namespace
{
void switchWithBlackFade(BaseSceneInfo* leaving, BaseSceneInfo* target, SceneTransition transition)
{
    runFadeTransition(switchScene(leaving, target, transition), 0.5f, engine::Color3B::BLACK);
}

// A checkpoint the running level saved may still be on its way to the disk (the writes go on a
// worker): it lands before the level's file is dropped, not after it.
void finishRunningLevelWrites()
{
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    BaseLevelLogic* logic = nullptr;
    // Only a running level's own logic: a video's owner may be gone by the time the video ends.
    if (auto* game = dynamic_cast<BaseGameScene*>(running))
        logic = game->getWorld() != nullptr ? game->getWorld()->getLevelLogic() : nullptr;
    if (StateFileStorage* storage = logic != nullptr ? logic->getStateStorage() : nullptr)
        storage->waitForWrites();
}

void saveStatistics()
{
    if (StateFileStorage* storage = GameStatistics::getInstance()->getStorage())
        storage->save();
}
} // namespace

void loadNextLevel()
{
    BaseSceneInfo* current = s_currentSceneInfo;
    if (current == nullptr)
        return;
    if (LevelInfo* info = current->getLevelInfo())
    {
        // Every way on to the next level passes here (a video's end among them), whether or not
        // the level's own completion ran.
        PlayReport::get().noteFinished();
        info->setCompleted(true);
        finishRunningLevelWrites();
        info->deleteSaveFile();
    }
    LevelsInfo* levels = LevelsInfo::getInstance();
    LevelSceneInfo* next = levels->getNextLevel(current);
    if (next != nullptr && next->getLevelInfo() != nullptr)
    {
        next->getLevelInfo()->setOpened(true);
        next->getLevelInfo()->deleteSaveFile();
    }
    if (StateFileStorage* storage = levels->getStorage())
        storage->save();
    saveStatistics();
    switchWithBlackFade(current, next, LevelChange);
}

void restartLevel()
{
    saveStatistics();
    if (s_currentSceneInfo != nullptr && s_currentSceneInfo->getLevelInfo() != nullptr)
    {
        finishRunningLevelWrites();
        s_currentSceneInfo->getLevelInfo()->deleteSaveFile();
    }
    switchWithBlackFade(nullptr, s_currentSceneInfo, RetryLevel);
}

void goToMainMenu()
{
    BaseSceneInfo* target = nullptr;
    if (GameSettings::getInstance()->isDebugMode())
    {
        target = DebugMenuList::getInstance()->getMenuEntry();
        // Without a developer level list there is nowhere to go: stay.
        if (target == nullptr)
        {
            Logger::getInstance()->log("goToMainMenu - no developer level list");
            return;
        }
    }
    else
    {
        target = LevelsInfo::getInstance()->getMenuLevel();
    }
    switchWithBlackFade(s_currentSceneInfo, target, ToMenu);
}

void goToAuthorsLevel()
{
    switchWithBlackFade(s_currentSceneInfo, LevelsInfo::getInstance()->getCreditsLevel(), ToMenu);
}
