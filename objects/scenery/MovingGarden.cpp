/*
 * Reports type 256 and saves a null JSON value under the object's state key.
 */
#include "objects/scenery/MovingGarden.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kMovingGardenType = 256;
}

int MovingGarden::getType()
{
	return kMovingGardenType;
}

ObjectState* MovingGarden::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
