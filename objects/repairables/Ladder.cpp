/*
 * Passes the ladder's animation and fixture names to RepairableStructure and returns its type
 * number.
 */
#include "objects/repairables/Ladder.h"

namespace
{
constexpr int kLadderType = 186;
} // namespace

Ladder::Ladder()
	: RepairableStructure({"Ladder", "ImageLadder", "OneSidePlatformMainFixture", nullptr, "OneSidePlatformMainFixture",
	                       true})
{
}

int Ladder::getType()
{
	return kLadderType;
}
