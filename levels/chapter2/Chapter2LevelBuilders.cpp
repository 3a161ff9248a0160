#include "levels/chapter2/Chapter2LevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "levels/chapter2/level10/Level10GameScene.h"
#include "levels/chapter2/level10/Level10Logic.h"
#include "levels/chapter2/level10/Level10World.h"
#include "levels/chapter2/level16/Level16GameScene.h"
#include "levels/chapter2/level16/Level16Logic.h"
#include "levels/chapter2/level16/Level16World.h"

std::unique_ptr<AbstractSceneFactory> makeChapter2LevelBuilder(int levelId)
{
	switch (levelId)
	{
	case 9:
		return std::make_unique<LevelSceneBuilder<Level10GameScene, Level10World, Level10Logic>>();
	case 15:
		return std::make_unique<LevelSceneBuilder<Level16GameScene, Level16World, Level16Logic>>();
	default:
		return nullptr;
	}
}
