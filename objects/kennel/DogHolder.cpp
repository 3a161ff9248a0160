/*
 * Reports the DogHolder type and saves a null JSON value under the state key.
 */
#include "objects/kennel/DogHolder.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int DogHolder::getType()
{
	return ObjectType::DogHolder;
}

ObjectState* DogHolder::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
