/*
 * Supplies the object type of a trigger spot that scripts handle.
 */
#include "objects/triggers/ActionEventBody.h"

#include "world/objects/ObjectType.h"

int ActionEventBody::getType()
{
	return ObjectType::ActionEventBody;
}
