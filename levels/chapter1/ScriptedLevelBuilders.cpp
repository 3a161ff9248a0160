/*
 * Turns a level id into the factory that builds that level's scene. Each case picks a
 * LevelSceneBuilder for one trio of scene, world and logic classes, and an id without a case is
 * handed on to the chapter 2 function. Nothing is cached or shared: every call that matches a case
 * makes a new builder, which belongs to the caller.
 */
#include "level/scenes/ScriptedLevelBuilders.h"

#include "level/scenes/LevelSceneBuilder.h"
#include "levels/chapter1/hospital1/Hospital1GameScene.h"
#include "levels/chapter1/hospital1/Hospital1LevelLogic.h"
#include "levels/chapter1/hospital1/Hospital1World.h"
#include "levels/chapter1/hospital2/Hospital2GameScene.h"
#include "levels/chapter1/hospital2/Hospital2Logic.h"
#include "levels/chapter1/hospital2/Hospital2World.h"
#include "levels/chapter1/level1/Level1GameScene.h"
#include "levels/chapter1/level1/Level1Logic.h"
#include "levels/chapter1/level1/Level1World.h"
#include "levels/chapter1/level2/Level2GameScene.h"
#include "levels/chapter1/level2/Level2Logic.h"
#include "levels/chapter1/level2/Level2World.h"
#include "levels/chapter1/level3/Level3GameScene.h"
#include "levels/chapter1/level3/Level3Logic.h"
#include "levels/chapter1/level3/Level3World.h"
#include "levels/chapter1/level4/Level4GameScene.h"
#include "levels/chapter1/level4/Level4Logic.h"
#include "levels/chapter1/level4/Level4World.h"
#include "levels/chapter1/level7/Level7GameScene.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "levels/chapter1/level7/Level7World.h"
#include "levels/chapter1/level5/Level5GameScene.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "levels/chapter1/level5/Level5World.h"
#include "levels/chapter1/level6/Level6GameScene.h"
#include "levels/chapter1/level6/Level6Logic.h"
#include "levels/chapter1/level6/Level6World.h"
#include "levels/chapter2/Chapter2LevelBuilders.h"
#include "levels/chapter3/level17/Level17GameScene.h"
#include "levels/chapter3/level17/Level17Logic.h"
#include "levels/chapter3/level17/Level17World.h"
#include "levels/chapter3/level19/Level19GameScene.h"
#include "levels/chapter3/level19/Level19Logic.h"
#include "levels/chapter3/level19/Level19World.h"
#include "levels/chapter3/level22/Level22GameScene.h"
#include "levels/chapter3/level22/Level22Logic.h"
#include "levels/chapter3/level22/Level22World.h"
#include "levels/chapter3/level23/Level23GameScene.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "levels/chapter3/level23/Level23World.h"
#include "levels/chapter3/level24/Level24GameScene.h"
#include "levels/chapter3/level24/Level24Logic.h"
#include "levels/chapter3/level24/Level24World.h"
#include "levels/test/TestLevelLogic.h"
#include "level/scenes/LevelGameScene.h"
#include "level/worlds/BasePlanetWorld.h"
#include "levels/chapter3/level18/Level18GameScene.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "levels/chapter3/level18/Level18World.h"
#include "levels/chapter3/level20/Level20GameScene.h"
#include "levels/chapter3/level20/Level20Logic.h"
#include "levels/chapter3/level20/Level20World.h"
#include "levels/chapter3/level21/Level21GameScene.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "levels/chapter3/level21/Level21World.h"
#include "levels/chapter3/level25/Level25GameScene.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "levels/chapter3/level25/Level25World.h"

std::unique_ptr<AbstractSceneFactory> makeScriptedLevelBuilder(int levelId)
{
	switch (levelId)
	{
	// Ids count from zero while the class names count from one, so id 0 builds Level1 and id 24
	// builds Level25. The hospitals and the test level do not follow this rule.
	case 0:
		// The template arguments go scene, world, logic, and the three belong to the same level.
		// The result converts to the base pointer, so the caller knows it only as an
		// AbstractSceneFactory.
		return std::make_unique<LevelSceneBuilder<Level1GameScene, Level1World, Level1Logic>>();
	case 1:
		return std::make_unique<LevelSceneBuilder<Level2GameScene, Level2World, Level2Logic>>();
	case 2:
		return std::make_unique<LevelSceneBuilder<Level3GameScene, Level3World, Level3Logic>>();
	case 3:
		return std::make_unique<LevelSceneBuilder<Level4GameScene, Level4World, Level4Logic>>();
	// The cases are not in numeric order, which has no effect on the choice; look for an id by its
	// value before adding one, as a duplicate does not compile.
	case 6:
		return std::make_unique<LevelSceneBuilder<Level7GameScene, Level7World, Level7Logic>>();
	case 4:
		return std::make_unique<LevelSceneBuilder<Level5GameScene, Level5World, Level5Logic>>();
	case 5:
		return std::make_unique<LevelSceneBuilder<Level6GameScene, Level6World, Level6Logic>>();
	// The hospitals take the ids right after Level25's: 25 is the first and 26 the second.
	// Subtracting one from a level number therefore never leads to them.
	case 25:
		return std::make_unique<LevelSceneBuilder<Hospital1GameScene, Hospital1World, Hospital1LevelLogic>>();
	case 26:
		return std::make_unique<LevelSceneBuilder<Hospital2GameScene, Hospital2World, Hospital2Logic>>();
	// Ids 7 to 15 have no case of their own in this switch; the numbering picks up again here with
	// 16 for Level17.
	case 16:
		return std::make_unique<LevelSceneBuilder<Level17GameScene, Level17World, Level17Logic>>();
	case 18:
		return std::make_unique<LevelSceneBuilder<Level19GameScene, Level19World, Level19Logic>>();
	case 21:
		return std::make_unique<LevelSceneBuilder<Level22GameScene, Level22World, Level22Logic>>();
	case 22:
		return std::make_unique<LevelSceneBuilder<Level23GameScene, Level23World, Level23Logic>>();
	case 23:
		return std::make_unique<LevelSceneBuilder<Level24GameScene, Level24World, Level24Logic>>();
	// The test level has only a logic class of its own and runs in the general game scene and the
	// plain planet world.
	case 100:
		return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlanetWorld, TestLevelLogic>>();
	case 17:
		return std::make_unique<LevelSceneBuilder<Level18GameScene, Level18World, Level18Logic>>();
	case 19:
		return std::make_unique<LevelSceneBuilder<Level20GameScene, Level20World, Level20Logic>>();
	case 20:
		return std::make_unique<LevelSceneBuilder<Level21GameScene, Level21World, Level21Logic>>();
	case 24:
		return std::make_unique<LevelSceneBuilder<Level25GameScene, Level25World, Level25Logic>>();
	// Takes 7 to 15 as well as ids that belong to no level, such as -1 or 27. Whatever that
	// function returns goes back unchanged, so the answer for an unknown id is decided there.
	default:
		return makeChapter2LevelBuilder(levelId);
	}
}
