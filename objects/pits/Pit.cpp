/*
 * Gives the pit its object type and nothing more.
 */
#include "objects/pits/Pit.h"

#include "world/objects/ObjectType.h"

int Pit::getType()
{
	return ObjectType::Pit;
}
