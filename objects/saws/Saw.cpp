/*
 * Gives the saw blade's object its type number and nothing more.
 */
#include "objects/saws/Saw.h"

#include "world/objects/ObjectType.h"

int Saw::getType()
{
	return ObjectType::Saw;
}
