#include "level/logic/PlatformerLevelLogic.h"

PlatformerLevelLogic::PlatformerLevelLogic(BaseLevelWorld* world) : LevelLogic(world) {}

void PlatformerLevelLogic::restoreDefaultControls()
{
	// Input goes back to the level's default listener once there is one.
}

void PlatformerLevelLogic::setupGravity()
{
	setupGravityPoints();
}
