/*
 * Gives the coffin its type number and saves an empty record.
 */
#include "objects/scenery/Coffin.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kCoffinType = 209;
}

int Coffin::getType()
{
	return kCoffinType;
}

ObjectState* Coffin::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
