/*
 * Gives the brick its type number and saves an empty record.
 */
#include "objects/scenery/Brick.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kBrickType = 201;
}

int Brick::getType()
{
	return kBrickType;
}

ObjectState* Brick::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
