#include "objects/scenery/MovingForest.h"

#include "world/objects/ObjectState.h"

namespace
{
constexpr int kMovingForestType = 258;
}

int MovingForest::getType()
{
	return kMovingForestType;
}

ObjectState* MovingForest::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
