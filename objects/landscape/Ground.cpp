/*
 * Gives the ground its type number; everything else comes from DefaultWorldObject.
 */
#include "objects/landscape/Ground.h"

#include "world/objects/ObjectType.h"

int Ground::getType()
{
	return ObjectType::Ground;
}
