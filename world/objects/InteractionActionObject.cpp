#include "world/objects/InteractionActionObject.h"

#include "world/objects/behaviours/InteractionActionObjectBehavior.h"

InteractionActionObject::InteractionActionObject() = default;

InteractionActionObject::~InteractionActionObject() = default;

void InteractionActionObject::onPlayerAction()
{
	if (action)
		action();
}

void InteractionActionObject::performAction()
{
	if (behaviour)
		behaviour->onAction(this);
	else
		onPlayerAction();
}
