/*
 * Gives the floating island its type number and nothing more.
 */
#include "objects/scenery/FlyIsland.h"

namespace
{
constexpr int kFlyIslandType = 251;
} // namespace

int FlyIsland::getType()
{
	return kFlyIslandType;
}
