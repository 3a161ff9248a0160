/*
 * Reports the SpiderNest type and saves a null JSON value under the state key.
 */
#include "objects/landscape/SpiderNest.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int SpiderNest::getType()
{
	return ObjectType::SpiderNest;
}

ObjectState* SpiderNest::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
