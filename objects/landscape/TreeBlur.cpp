/*
 * Gives the blurred tree its type number; everything else comes from DefaultWorldObject.
 */
#include "objects/landscape/TreeBlur.h"

#include "world/objects/ObjectType.h"

int TreeBlur::getType()
{
	return ObjectType::TreeBlur;
}
