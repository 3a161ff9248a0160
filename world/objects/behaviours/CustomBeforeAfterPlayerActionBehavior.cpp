/*
 * Runs the object's own action between optional script hooks; a condition that refuses does not
 * undo what before did.
 */
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"

#include "world/objects/InteractionActionObject.h"

void CustomBeforeAfterPlayerActionBehavior::onAction(InteractionActionObject* object)
{
	if (before)
		before();
	if (condition && !condition())
		return;
	if (object)
		object->runOwnAction();
	if (after)
		after();
}
