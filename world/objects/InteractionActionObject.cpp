#include "world/objects/InteractionActionObject.h"

#include "app/services/PlayReport.h"
#include "world/objects/WorldObject.h"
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
		runOwnAction();
}

void InteractionActionObject::runOwnAction()
{
	if (const auto* object = dynamic_cast<const WorldObject*>(this))
		PlayReport::get().noteUsed(object->getName(), PlayReport::kActed);
	onPlayerAction();
}
