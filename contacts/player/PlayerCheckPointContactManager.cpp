#include "contacts/player/PlayerCheckPointContactManager.h"

#include "contacts/player/DeadHeroContact.h"
#include "objects/triggers/CheckPoint.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void PlayerCheckPointContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	auto* checkPoint = dynamic_cast<CheckPoint*>(a->getType() == ObjectType::CheckPoint ? a : b);
	// A dead hero's body thrown onto a post reaches nothing: the level would save him dead, with
	// whatever killed him caught mid-blow, and start him again there.
	if (DeadHeroContact::isDeadHero(a == checkPoint ? b : a))
		return;
	// Reaching switches linked objects, which must not happen inside the step.
	if (checkPoint && checkPoint->isActive())
		checkPoint->requestStart();
}
