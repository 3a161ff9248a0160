/*
 * Gives the rose its type number; everything else comes from DefaultWorldObject.
 */
#include "objects/landscape/Rose.h"

#include "world/objects/ObjectType.h"

int Rose::getType()
{
	return ObjectType::Rose;
}
