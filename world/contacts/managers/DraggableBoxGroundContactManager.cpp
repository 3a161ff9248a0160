/*
 * Gives a draggable box its own friction on ground and reports how hard it lands. Pre-solve stores
 * the approach speed on the box, and post-solve multiplies it by the impulse per unit of mass, so
 * the two must run in that order within a step. Both use boxOnGround to find the box and the
 * ground fixture.
 */
#include "contacts/objects/DraggableBoxGroundContactManager.h"

#include "objects/draggables/DraggableBox.h"
#include "world/contacts/ContactFixtures.h"
#include "world/objects/ObjectType.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

namespace
{
/// The box and whether the other side's fixture of the contact is ground.
DraggableBox* boxOnGround(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, b2Fixture*& otherFixture)
{
	BaseWorldObject* box = nullptr;
	BaseWorldObject* other = nullptr;
	// With two boxes, A is taken as the box and B counts as ground only if its fixture is marked
	// so.
	if (a->getType() == ObjectType::DraggableBox)
	{
		box = a;
		other = b;
		otherFixture = contact->GetFixtureB();
	}
	else if (b->getType() == ObjectType::DraggableBox)
	{
		box = b;
		other = a;
		otherFixture = contact->GetFixtureA();
	}
	if (!box || !contact->IsTouching())
		return nullptr;
	const FixtureProperties* properties = ContactFixtures::propertiesOf(other, otherFixture);
	return properties && properties->isGround ? dynamic_cast<DraggableBox*>(box) : nullptr;
}
/// The speed of the box against the ground at the contact point.
float relativeSpeed(b2Contact* contact, b2Fixture* ground)
{
	b2WorldManifold manifold;
	contact->GetWorldManifold(&manifold);
	// Relies on the touching test in boxOnGround: a solid contact that touches has at least one
	// manifold point.
	const b2Vec2 point = manifold.points[0];
	b2Fixture* own = ground == contact->GetFixtureA() ? contact->GetFixtureB() : contact->GetFixtureA();
	// Velocities at the point include rotation. A box falling at 5 onto a lift sinking at 2 gives
	// 3, and one at rest on the lift gives 0.
	const b2Vec2 relative = own->GetBody()->GetLinearVelocityFromWorldPoint(point) -
	                        ground->GetBody()->GetLinearVelocityFromWorldPoint(point);
	return relative.Length();
}
} // namespace

void DraggableBoxGroundContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                const b2Manifold*)
{
	b2Fixture* ground = nullptr;
	DraggableBox* box = boxOnGround(a, b, contact, ground);
	if (!box)
		return;
	contact->SetFriction(box->getFrictionForContact());
	box->setImpactSpeed(relativeSpeed(contact, ground));
}

void DraggableBoxGroundContactManager::postSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                 const b2ContactImpulse* impulse)
{
	b2Fixture* ground = nullptr;
	DraggableBox* box = boxOnGround(a, b, contact, ground);
	if (!box || !impulse || impulse->count < 1)
		return;
	b2Body* body = box->getMainBody();
	const float mass = body ? body->GetMass() : 0.0f;
	// Box2D gives bodies that are not dynamic a mass of 0, which must not reach the division
	// below.
	if (mass <= 0.0f)
		return;
	// Adds up all contact points: impulses 6 and 4 with mass 2 and speed 3 report 10 / 2 * 3 = 15.
	float normalImpulse = 0.0f;
	for (int i = 0; i < impulse->count; ++i)
		normalImpulse += impulse->normalImpulses[i];
	// The speed is the one the box hit with, taken before the step solved the contact.
	box->onGroundImpact(normalImpulse / mass * box->getImpactSpeed());
}

// Ground is a property of the fixture, not of the type, so any pair with a box must stay in.
bool DraggableBoxGroundContactManager::mayActOn(int typeA, int typeB) const
{
	return typeA == ObjectType::DraggableBox || typeB == ObjectType::DraggableBox;
}
