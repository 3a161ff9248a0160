/*
 * Supplies the type number; loading and display are inherited unchanged.
 */
#include "objects/props/PlayerHouse.h"

#include "world/objects/ObjectType.h"

int PlayerHouse::getType()
{
	return ObjectType::PlayerHouse;
}
