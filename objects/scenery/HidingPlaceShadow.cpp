/*
 * Gives the hiding place's shadow its type number and nothing more.
 */
#include "objects/scenery/HidingPlaceShadow.h"

#include "world/objects/ObjectType.h"

int HidingPlaceShadow::getType()
{
	return ObjectType::HidingPlaceShadow;
}
