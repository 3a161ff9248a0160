#include "world/objects/InteractionActionObject.h"

#include "app/services/PlayReport.h"
#include "world/objects/WorldObject.h"
#include "world/objects/behaviours/InteractionActionObjectBehavior.h"

#include <string>

InteractionActionObject::InteractionActionObject() = default;

InteractionActionObject::~InteractionActionObject() = default;

bool InteractionActionObject::onPlayerAction()
{
	if (!action)
		return false;
	action();
	return true;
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
	// Named before it acts: an action may end the level and take the object with it.
	const auto* object = dynamic_cast<const WorldObject*>(this);
	const bool levelObject = object != nullptr;
	const std::string name = levelObject ? object->getName() : std::string();
	// An object that ignores the press (mid-throw, already open, its action cut) was not used.
	if (onPlayerAction() && levelObject)
		PlayReport::get().noteUsed(name, PlayReport::kActed);
}
