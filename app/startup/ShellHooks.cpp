#include "app/startup/ShellHooks.h"

#include "app/resources/GameFonts.h"
#include "app/scenes/SceneChanges.h"
#include "engine/math/Color3B.h"
#include "input/hints/KeyTextHookInstaller.h"
#include "level/logic/LevelPauseScreen.h"
#include "level/scenes/SceneNavigation.h"
#include "ui/pause/GamePauseScene.h"

#include <utility>

void installShellHooks()
{
    installKeyTextHooks();
    GameFonts::install();

    SceneNavigation::Routes routes;
    routes.loadNextLevel = &loadNextLevel;
    routes.restartLevel = &restartLevel;
    routes.goToMainMenu = &goToMainMenu;
    routes.fadeToLevel = [](BaseSceneInfo* level) {
        runFadeTransition(switchScene(getCurrentSceneInfo(), level, LevelChange), 0.5f, engine::Color3B::BLACK);
    };
    SceneNavigation::install(std::move(routes));

    LevelPauseScreen::install(
        [](BaseLevelLogic* level, engine::Node* content, engine::Node* hud) -> engine::Node* {
            GamePauseScene* pause = GamePauseScene::create(level, content, hud);
            if (pause)
                pause->show();
            return pause;
        });
}
