#include "objects/scenery/DeadDog.h"

#include "world/objects/ObjectState.h"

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
