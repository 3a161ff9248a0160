#include "world/contacts/managers/BossPrincessPlayerContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void BossPrincessPlayerContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	if ((ta == ObjectType::Player && tb == ObjectType::BossPrincess) ||
	    (tb == ObjectType::Player && ta == ObjectType::BossPrincess))
		contact->SetEnabled(false);
}
