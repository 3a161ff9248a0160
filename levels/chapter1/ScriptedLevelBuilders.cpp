#include "level/scenes/ScriptedLevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "levels/chapter1/level1/Level1GameScene.h"
#include "levels/chapter1/level1/Level1Logic.h"
#include "levels/chapter1/level1/Level1World.h"
#include "levels/chapter3/level17/Level17GameScene.h"
#include "levels/chapter3/level17/Level17Logic.h"
#include "levels/chapter3/level17/Level17World.h"

std::unique_ptr<AbstractSceneFactory> makeScriptedLevelBuilder(int levelId)
{
	switch (levelId)
	{
	case 0:
		return std::make_unique<LevelSceneBuilder<Level1GameScene, Level1World, Level1Logic>>();
	case 16:
		return std::make_unique<LevelSceneBuilder<Level17GameScene, Level17World, Level17Logic>>();
	default:
		return nullptr;
	}
}
