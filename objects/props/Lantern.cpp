/*
 * Gives this inert prop its type number; the rest is inherited.
 */
#include "objects/props/Lantern.h"

#include "world/objects/ObjectType.h"

int Lantern::getType()
{
	return ObjectType::Lantern;
}
