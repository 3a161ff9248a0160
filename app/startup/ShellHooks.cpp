/*
 * Hands callbacks to the lower layers, through which textures, skeletons and levels reach the
 * shell's code. Missing textures and skeleton parts end in ContentMiss::report, while the scene
 * routes and the pause screen end in scene changes and GamePauseScene. installShellHooks sets them
 * all in one pass.
 */
#include "app/startup/ShellHooks.h"

#include "app/resources/GameFonts.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/ContentMiss.h"
#include "engine/math/Color3B.h"
#include "engine/renderer/TextureCache.h"
#include "input/hints/KeyTextHookInstaller.h"
#include "level/logic/LevelPauseScreen.h"
#include "level/scenes/SceneNavigation.h"
#include "platform/skeleton/SkeletonData.h"
#include "ui/pause/GamePauseScene.h"

#include <utility>

namespace
{
void installContentMissHooks()
{
    engine::TextureCache::setMissHook(
        [](const std::string& path) { ContentMiss::report("TextureCache", ContentMiss::kTexture, path); });
    skeleton::SkeletonData::setMissHook(
        [](const std::string& skeletonName, const std::string& kind, const std::string& name) {
            ContentMiss::report(skeletonName, kind, name);
        });
}
} // namespace

void installShellHooks()
{
    installKeyTextHooks();
    installContentMissHooks();
    GameFonts::install();

    SceneNavigation::Routes routes;
    routes.loadNextLevel = &loadNextLevel;
    routes.restartLevel = &restartLevel;
    routes.goToMainMenu = &goToMainMenu;
    // The current scene is looked up when the fade is asked for, not at install time, so the
    // transition starts from whatever scene is then running.
    routes.fadeToLevel = [](BaseSceneInfo* level) {
        runFadeTransition(switchScene(getCurrentSceneInfo(), level, LevelChange), 0.5f, engine::Color3B::BLACK);
    };
    SceneNavigation::install(std::move(routes));

    LevelPauseScreen::install(
        [](BaseLevelLogic* level, engine::Node* content, engine::Node* hud) -> engine::Node* {
            GamePauseScene* pause = GamePauseScene::create(level, content, hud);
            // A pause scene that could not be created goes back to the caller as null, without
            // being shown.
            if (pause)
                pause->show();
            return pause;
        });
}
