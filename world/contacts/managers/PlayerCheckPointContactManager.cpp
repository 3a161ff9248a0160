/*
 * Asks a touched checkpoint to start. The request is repeated at each touching pre-solve for as
 * long as the checkpoint reports itself active.
 */
#include "contacts/player/PlayerCheckPointContactManager.h"

#include "objects/triggers/CheckPoint.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerCheckPointContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	auto* checkPoint = dynamic_cast<CheckPoint*>(a->getType() == ObjectType::CheckPoint ? a : b);
	// Reaching switches linked objects, which must not happen inside the step.
	if (checkPoint && checkPoint->isActive())
		checkPoint->requestStart();
}
