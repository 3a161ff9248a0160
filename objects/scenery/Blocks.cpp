/*
 * Gives the stone blocks their type number and saves an empty record.
 */
#include "objects/scenery/Blocks.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kBlocksType = 185;
}

int Blocks::getType()
{
	return kBlocksType;
}

ObjectState* Blocks::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
