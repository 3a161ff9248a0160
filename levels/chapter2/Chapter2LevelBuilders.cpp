/*
 * Picks the scene builder for a chapter-2 level by its id. Each case binds one level's scene,
 * world and logic types into a LevelSceneBuilder and returns it behind the abstract factory type,
 * so the caller needs none of the level headers. The caller owns the result.
 */
#include "levels/chapter2/Chapter2LevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "levels/chapter2/level10/Level10GameScene.h"
#include "levels/chapter2/level10/Level10Logic.h"
#include "levels/chapter2/level10/Level10World.h"
#include "levels/chapter2/level11/Level11GameScene.h"
#include "levels/chapter2/level11/Level11Logic.h"
#include "levels/chapter2/level11/Level11World.h"
#include "levels/chapter2/level12/Level12GameScene.h"
#include "levels/chapter2/level12/Level12Logic.h"
#include "levels/chapter2/level12/Level12World.h"
#include "levels/chapter2/level13/Level13GameScene.h"
#include "levels/chapter2/level13/Level13Logic.h"
#include "levels/chapter2/level13/Level13World.h"
#include "levels/chapter2/level14/Level14GameScene.h"
#include "levels/chapter2/level14/Level14Logic.h"
#include "levels/chapter2/level14/Level14World.h"
#include "levels/chapter2/level15/Level15GameScene.h"
#include "levels/chapter2/level15/Level15Logic.h"
#include "levels/chapter2/level15/Level15World.h"
#include "levels/chapter2/level16/Level16GameScene.h"
#include "levels/chapter2/level16/Level16Logic.h"
#include "levels/chapter2/level16/Level16World.h"

std::unique_ptr<AbstractSceneFactory> makeChapter2LevelBuilder(int levelId)
{
	switch (levelId)
	{
	// Ids count from 0 while the class names count from 1, so each id is one below its level: id 9
	// builds Level10 and id 15 builds Level16. Keep the three types of a case on the same level
	// number.
	case 9:
		return std::make_unique<LevelSceneBuilder<Level10GameScene, Level10World, Level10Logic>>();
	case 10:
		return std::make_unique<LevelSceneBuilder<Level11GameScene, Level11World, Level11Logic>>();
	case 11:
		return std::make_unique<LevelSceneBuilder<Level12GameScene, Level12World, Level12Logic>>();
	case 12:
		return std::make_unique<LevelSceneBuilder<Level13GameScene, Level13World, Level13Logic>>();
	case 13:
		return std::make_unique<LevelSceneBuilder<Level14GameScene, Level14World, Level14Logic>>();
	case 14:
		return std::make_unique<LevelSceneBuilder<Level15GameScene, Level15World, Level15Logic>>();
	case 15:
		return std::make_unique<LevelSceneBuilder<Level16GameScene, Level16World, Level16Logic>>();
	// Ids outside 9 to 15 give null, so the caller has to test the result before using it.
	default:
		return nullptr;
	}
}
