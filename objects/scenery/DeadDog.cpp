/*
 * Gives the dead dog its type number and saves an empty record.
 */
#include "objects/scenery/DeadDog.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kDeadDogType = 203;
}

int DeadDog::getType()
{
	return kDeadDogType;
}

ObjectState* DeadDog::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
