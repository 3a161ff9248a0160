/*
 * Identifies the prop by type number, leaving the rest to DefaultWorldObject.
 */
#include "objects/props/PlayerBed.h"

#include "world/objects/ObjectType.h"

int PlayerBed::getType()
{
	return ObjectType::PlayerBed;
}
