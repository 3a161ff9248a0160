#include "world/contacts/managers/HeadlessObjectsContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void HeadlessObjectsContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold*)
{
	const int ta = a->getType();
	const int tb = b->getType();
	auto isCreature = [](int type) {
		switch (type)
		{
		case ObjectType::Player:
		case ObjectType::BossMoonComet:
		case ObjectType::Dog:
		case ObjectType::Headless:
		case ObjectType::LarvaSmall:
		case ObjectType::Spider:
		case ObjectType::BossPrincess:
		case ObjectType::Unborn:
		case ObjectType::OtherBro:
		case ObjectType::FlyMonster:
		case ObjectType::ArmorMonster:
		case ObjectType::LarvaFly:
		case ObjectType::Princess:
		case ObjectType::BossPrincessComet:
			return true;
		default:
			return false;
		}
	};
	if (isCreature(ta) && isCreature(tb))
		contact->SetEnabled(false);
}
