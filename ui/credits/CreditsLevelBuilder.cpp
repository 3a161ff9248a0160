#include "level/scenes/ShellLevelBuilders.h"

#include "level/scenes/LevelGameScene.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/worlds/BasePlanetWorld.h"
#include "ui/credits/LevelAuthorsLogic.h"

// The credits run on a plain planet scene with the authors' logic.
std::unique_ptr<AbstractSceneFactory> makeCreditsLevelBuilder()
{
	return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlanetWorld, LevelAuthorsLogic>>();
}
