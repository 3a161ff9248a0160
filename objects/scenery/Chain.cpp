/*
 * Gives the chain its type number and saves an empty record.
 */
#include "objects/scenery/Chain.h"

#include "app/state/ObjectState.h"

namespace
{
constexpr int kChainType = 87;
}

int Chain::getType()
{
	return kChainType;
}

ObjectState* Chain::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
