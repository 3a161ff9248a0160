/*
 * Reports type 257 and saves a null JSON value that carries only the state key.
 */
#include "objects/scenery/MovingFogForest.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kMovingFogForestType = 257;
}

int MovingFogForest::getType()
{
	return kMovingFogForestType;
}

ObjectState* MovingFogForest::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
