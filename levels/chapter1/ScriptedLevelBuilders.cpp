#include "level/scenes/ScriptedLevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "levels/chapter1/level1/Level1GameScene.h"
#include "levels/chapter1/level1/Level1Logic.h"
#include "levels/chapter1/level1/Level1World.h"

std::unique_ptr<AbstractSceneFactory> makeScriptedLevelBuilder(int levelId)
{
	switch (levelId)
	{
	case 0:
		return std::make_unique<LevelSceneBuilder<Level1GameScene, Level1World, Level1Logic>>();
	default:
		return nullptr;
	}
}
