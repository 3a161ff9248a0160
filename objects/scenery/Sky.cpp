/*
 * Supplies type number 250; the pictures are handled by DefaultWorldObject.
 */
#include "objects/scenery/Sky.h"

namespace
{
constexpr int kSkyType = 250;
} // namespace

int Sky::getType()
{
	return kSkyType;
}
