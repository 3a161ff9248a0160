/*
 * Gives the island's platform its own object type.
 */
#include "objects/platforms/IslandPrismatic.h"

#include "world/objects/ObjectType.h"

int IslandPrismatic::getType()
{
	return ObjectType::IslandPrismatic;
}
