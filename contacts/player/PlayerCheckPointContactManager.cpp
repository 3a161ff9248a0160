#include "contacts/player/PlayerCheckPointContactManager.h"

#include "objects/triggers/CheckPoint.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

void PlayerCheckPointContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
		reach(a, b, contact);
}

void PlayerCheckPointContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	reach(a, b, contact);
}

void PlayerCheckPointContactManager::reach(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (!contact->IsTouching())
		return;
	auto* checkPoint = dynamic_cast<CheckPoint*>(a->getType() == ObjectType::CheckPoint ? a : b);
	// Reaching switches linked objects, which must not happen inside the step.
	if (checkPoint && checkPoint->isActive())
		checkPoint->requestStart();
}
