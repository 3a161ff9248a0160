/*
 * Reports the DogHouse type and saves a null JSON value under the state key.
 */
#include "objects/kennel/DogHouse.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int DogHouse::getType()
{
	return ObjectType::DogHouse;
}

ObjectState* DogHouse::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
