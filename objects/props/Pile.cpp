/*
 * Adds a type number to the behaviour of a default object.
 */
#include "objects/props/Pile.h"

#include "world/objects/ObjectType.h"

int Pile::getType()
{
	return ObjectType::Pile;
}
