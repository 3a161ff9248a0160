#include "level/PlanetLevelLogic.h"

PlanetLevelLogic::PlanetLevelLogic(BaseLevelWorld* world) : LevelLogic(world) {}

void PlanetLevelLogic::setupLevel()
{
	LevelLogic::setupLevel();
	// The cut-scene video scene comes with the video player; nothing to make without it.
}

void PlanetLevelLogic::restoreDefaultControls()
{
	// Input goes back to the level's default listener once there is one.
}

void PlanetLevelLogic::setupGravity()
{
	setupGravityPoints();
}
