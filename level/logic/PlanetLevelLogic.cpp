#include "level/logic/PlanetLevelLogic.h"

#include "media/video/VideoScene.h"

PlanetLevelLogic::PlanetLevelLogic(BaseLevelWorld* world) : LevelLogic(world) {}

void PlanetLevelLogic::setupLevel()
{
	LevelLogic::setupLevel();
	// The scene the game over and the scripts play their cut-scene videos on.
	if (!_videoScene)
	{
		_videoScene = VideoScene::create(this);
		if (_videoScene)
			_videoScene->retain();
	}
}

void PlanetLevelLogic::restoreDefaultControls()
{
	LevelLogic::restoreDefaultControls();
}

void PlanetLevelLogic::setupGravity()
{
	setupGravityPoints();
}
