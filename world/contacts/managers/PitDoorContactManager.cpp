/*
 * Disables each contact it pre-solves, whatever the pair.
 */
#include "contacts/objects/PitDoorContactManager.h"

#include <box2d/b2_contact.h>

void PitDoorContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact, const b2Manifold*)
{
	contact->SetEnabled(false);
}
