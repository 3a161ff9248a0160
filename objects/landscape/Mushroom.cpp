/*
 * Gives the mushroom its type number; everything else comes from DefaultWorldObject.
 */
#include "objects/landscape/Mushroom.h"

#include "world/objects/ObjectType.h"

int Mushroom::getType()
{
	return ObjectType::Mushroom;
}
