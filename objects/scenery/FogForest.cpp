/*
 * Gives the band of fog its type number and nothing more.
 */
#include "objects/scenery/FogForest.h"

namespace
{
constexpr int kFogForestType = 202;
}

int FogForest::getType()
{
	return kFogForestType;
}
