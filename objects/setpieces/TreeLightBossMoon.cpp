/*
 * Gives the tree its type and a save record without content, since load reads nothing back.
 */
#include "objects/setpieces/TreeLightBossMoon.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int TreeLightBossMoon::getType()
{
	return ObjectType::TreeLightBossMoon;
}

ObjectState* TreeLightBossMoon::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
