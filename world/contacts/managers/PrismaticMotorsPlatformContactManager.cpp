/*
 * Keeps a platform's box-inside flag in line with whether a DraggableBox touches the platform's
 * box sensor. The callbacks all filter through platformWithBox, so touches on the platform's other
 * fixtures leave the flag alone. beginContact raises the flag, preSolve copies the touching state
 * into it, and endContact drops it once the contact no longer touches.
 */
#include "contacts/objects/PrismaticMotorsPlatformContactManager.h"

#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
/// The platform when the contact is between a box and the platform's box sensor.
PrismaticMotorsPlatform* platformWithBox(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	BaseWorldObject* box = nullptr;
	BaseWorldObject* other = nullptr;
	if (a->getType() == ObjectType::DraggableBox)
	{
		box = a;
		other = b;
	}
	else if (b->getType() == ObjectType::DraggableBox)
	{
		box = b;
		other = a;
	}
	// other is set together with box, so it is valid once box is. Two boxes end here, as the
	// second is not a platform.
	if (!box || other->getType() != ObjectType::PrismaticMotorsPlatform)
		return nullptr;
	auto* platform = dynamic_cast<PrismaticMotorsPlatform*>(other);
	// A platform without a box sensor is left out here, so the comparison below works with a real
	// fixture.
	if (!platform || !platform->getBoxSensor())
		return nullptr;
	const b2Fixture* sensor = platform->getBoxSensor();
	// The conditional binds last: the platform is returned if either fixture is the sensor,
	// otherwise null.
	return contact->GetFixtureA() == sensor || contact->GetFixtureB() == sensor ? platform : nullptr;
}
} // namespace

void PrismaticMotorsPlatformContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                     const b2Manifold*)
{
	if (PrismaticMotorsPlatform* platform = platformWithBox(a, b, contact))
		platform->setBoxInside(contact->IsTouching());
}

void PrismaticMotorsPlatformContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	PrismaticMotorsPlatform* platform = platformWithBox(a, b, contact);
	if (platform && !contact->IsTouching())
		platform->setBoxInside(false);
}

// A sensor contact is never pre-solved, so a box arriving on a real sensor is seen here.
void PrismaticMotorsPlatformContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	PrismaticMotorsPlatform* platform = platformWithBox(a, b, contact);
	if (platform && contact->IsTouching())
		platform->setBoxInside(true);
}

bool PrismaticMotorsPlatformContactManager::mayActOn(int typeA, int typeB) const
{
	return (typeA == ObjectType::DraggableBox && typeB == ObjectType::PrismaticMotorsPlatform) || (typeA == ObjectType::PrismaticMotorsPlatform && typeB == ObjectType::DraggableBox);
}
