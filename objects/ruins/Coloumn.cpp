/*
 * Gives the column its own object type; the rest is inherited.
 */
#include "objects/ruins/Coloumn.h"

#include "world/objects/ObjectType.h"

int Coloumn::getType()
{
	return ObjectType::Coloumn;
}
