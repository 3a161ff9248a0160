/*
 * Passes the house's animation and fixture names to RepairableStructure and forwards its repaired
 * and breaking events to optional hooks.
 */
#include "objects/repairables/Level18HouseFloor.h"

#include "media/sound/BaseSound.h"

namespace
{
constexpr int kLevel18HouseFloorType = 167;
} // namespace

Level18HouseFloor::Level18HouseFloor()
	: RepairableStructure({"Level18HouseFloor", "Animation", "FixtureFloor", "FixtureWall", "FixtureFloor", false})
{
}

int Level18HouseFloor::getType()
{
	return kLevel18HouseFloorType;
}

void Level18HouseFloor::beforeLoadStopsSound()
{
	if (_sound)
		_sound->setParameterValue("progression", 1.0f);
}

void Level18HouseFloor::onRepairedEvent()
{
	// Calling an empty std::function throws, so an unset hook is skipped.
	if (onRepaired)
		onRepaired();
}

void Level18HouseFloor::onBreakingEvent()
{
	if (onBreaking)
		onBreaking();
}
