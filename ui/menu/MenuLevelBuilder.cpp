/*
 * Builds the menu level through one builder for its scene, world and logic types, created on the
 * first call and reused afterwards.
 */
#include "level/scenes/ShellLevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "ui/menu/GameMenuGameScene.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/GameMenuWorld.h"

engine::Scene* buildMenuLevelScene(ResourceContent* content, LevelInfo* info)
{
	static LevelSceneBuilder<GameMenuGameScene, GameMenuWorld, GameMenuLogic> menu;
	return menu.build(content, info);
}
