#include "objects/repairables/Lvl19Ladder.h"

namespace
{
constexpr int kLvl19LadderType = 171;
} // namespace

Lvl19Ladder::Lvl19Ladder()
	: RepairableStructure({"Lvl19Ladder", "ImageLadder", "OneSidePlatformMainFixture", nullptr,
	                       "OneSidePlatformMainFixture", true})
{
}

bool Lvl19Ladder::init()
{
	const bool ok = RepairableStructure::init();
	// No rung holds until the light has been on it.
	for (b2Fixture* fixture : _solidWhenRepaired)
		fixture->SetFilterData(_brokenFilter);
	return ok;
}

int Lvl19Ladder::getType()
{
	return kLvl19LadderType;
}
