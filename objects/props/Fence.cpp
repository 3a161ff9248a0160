/*
 * Gives the fence its object type and nothing more.
 */
#include "objects/props/Fence.h"

#include "world/objects/ObjectType.h"

int Fence::getType()
{
	return ObjectType::Fence;
}
