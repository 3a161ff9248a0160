/*
 * Keeps the bell's main body at hand once the base init succeeds, and saves an empty record.
 */
#include "objects/scenery/ChurchBell.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kChurchBellType = 263;
}

bool ChurchBell::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_bellBody = getMainBody();
	return true;
}

int ChurchBell::getType()
{
	return kChurchBellType;
}

ObjectState* ChurchBell::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
