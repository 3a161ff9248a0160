/*
 * Reports type 258 and saves a null JSON value under the object's state key.
 */
#include "objects/scenery/MovingForest.h"

#include "app/state/ObjectState.h"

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
