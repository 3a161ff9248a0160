/*
 * Hands the player's Action straight to the object; null does nothing.
 */
#include "world/objects/behaviours/InteractionActionObjectBehavior.h"

#include "world/objects/InteractionActionObject.h"

void InteractionActionObjectBehavior::onAction(InteractionActionObject* object)
{
	if (object)
		object->runOwnAction();
}
