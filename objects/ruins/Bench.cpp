/*
 * Gives the bench its own object type; the rest is inherited.
 */
#include "objects/ruins/Bench.h"

#include "world/objects/ObjectType.h"

int Bench::getType()
{
	return ObjectType::Bench;
}
