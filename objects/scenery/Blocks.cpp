#include "objects/scenery/Blocks.h"

#include "world/objects/ObjectState.h"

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
