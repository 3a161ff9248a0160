/*
 * Reports the object type and saves an empty JSON object under the state key.
 */
#include "objects/platforms/IslandMechanizm.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int IslandMechanizm::getType()
{
	return ObjectType::IslandMechanizm;
}

ObjectState* IslandMechanizm::save()
{
	return new ObjectState(Json::Value(Json::objectValue), &getStateKey());
}
