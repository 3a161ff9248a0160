/*
 * Reports its own type and saves an empty state under its key.
 */
#include "objects/ropes/RopeTest.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int RopeTest::getType()
{
	return ObjectType::RopeTest;
}

ObjectState* RopeTest::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
