/*
 * Gives the hill its type number; everything else comes from DefaultWorldObject.
 */
#include "objects/landscape/Hill.h"

#include "world/objects/ObjectType.h"

int Hill::getType()
{
	return ObjectType::Hill;
}
