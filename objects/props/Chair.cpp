/*
 * Gives the chair its object type and nothing more.
 */
#include "objects/props/Chair.h"

#include "world/objects/ObjectType.h"

int Chair::getType()
{
	return ObjectType::Chair;
}
