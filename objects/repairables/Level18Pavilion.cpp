/*
 * Passes the pavilion's animation and fixture names to RepairableStructure and returns its type
 * number.
 */
#include "objects/repairables/Level18Pavilion.h"

namespace
{
constexpr int kLevel18PavilionType = 164;
} // namespace

Level18Pavilion::Level18Pavilion()
	: RepairableStructure({"Level18Pavilion", "Animation", "WallFixture", "FloorFixture", "FloorFixture", false})
{
}

int Level18Pavilion::getType()
{
	return kLevel18PavilionType;
}
