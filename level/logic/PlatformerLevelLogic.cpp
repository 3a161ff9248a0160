/*
 * Sets gravity up through setupGravityPoints and takes the default controls from LevelLogic as
 * they are.
 */
#include "level/logic/PlatformerLevelLogic.h"

PlatformerLevelLogic::PlatformerLevelLogic(BaseLevelWorld* world) : LevelLogic(world) {}

void PlatformerLevelLogic::restoreDefaultControls()
{
	LevelLogic::restoreDefaultControls();
}

void PlatformerLevelLogic::setupGravity()
{
	setupGravityPoints();
}
