#include "world/physics/PhysicsHandler.h"

#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"
#include "world/objects/BaseWorldObject.h"
#include "world/physics/DestroyedFixtureListener.h"
#include "content/format/PhysicsWorld.h"
#include "world/physics/WorldSimplePhysicsManager.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

namespace
{
WorldObject* ownerOf(b2Fixture* fixture)
{
	BodyUserData* data = BodyUserData::of(fixture->GetBody());
	return data ? data->owner : nullptr;
}
} // namespace

PhysicsHandler::PhysicsHandler(EntityManager* entityManager, PhysicsWorld* world)
	: _world(world)
	, _entityManager(entityManager)
{
}

PhysicsHandler::~PhysicsHandler()
{
	if (_world && _physicsManager)
	{
		_world->SetContactListener(nullptr);
		_world->SetDestructionListener(nullptr);
	}
	delete _physicsManager;
	delete _contactHelper;
}

bool PhysicsHandler::init()
{
	if (!_world)
		return false;
	if (!_physicsManager)
		_physicsManager = new WorldSimplePhysicsManager(_world);
	_world->SetContactListener(this);
	_world->SetDestructionListener(this);
	if (!_contactHelper)
	{
		_contactHelper = new ObjectPhysicsSimmetricContactHelper();
		_contactHelper->registerDefaultManagers();
	}
	return true;
}

void PhysicsHandler::BeginContact(b2Contact* contact)
{
	WorldObject* a = ownerOf(contact->GetFixtureA());
	WorldObject* b = ownerOf(contact->GetFixtureB());
	if (a && b && _contactHelper)
		_contactHelper->dispatch(a, b, contact, ContactEventBegin, nullptr, nullptr);
}

void PhysicsHandler::EndContact(b2Contact* contact)
{
	WorldObject* a = ownerOf(contact->GetFixtureA());
	WorldObject* b = ownerOf(contact->GetFixtureB());
	if (a && b && _contactHelper)
		_contactHelper->dispatchEnd(a, b, contact);
}

void PhysicsHandler::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
	WorldObject* a = ownerOf(contact->GetFixtureA());
	WorldObject* b = ownerOf(contact->GetFixtureB());
	if (a && b && _contactHelper)
		_contactHelper->dispatch(a, b, contact, ContactEventPreSolve, oldManifold, nullptr);
}

void PhysicsHandler::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
	WorldObject* a = ownerOf(contact->GetFixtureA());
	WorldObject* b = ownerOf(contact->GetFixtureB());
	if (a && b && _contactHelper)
		_contactHelper->dispatchPostSolve(a, b, contact, impulse);
}

void PhysicsHandler::SayGoodbye(b2Joint* joint)
{
	// A joint that goes with a destroyed body: its owners must not keep naming it.
	for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()})
	{
		BodyUserData* data = BodyUserData::of(body);
		if (auto* owner = data ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr)
			owner->forgetJoint(joint);
	}
}

void PhysicsHandler::SayGoodbye(b2Fixture* fixture)
{
	// Called only while a body is destroyed, after its contacts went (their end events reach
	// nobody when the owner dropped the user data first). Walkers and platforms that still name
	// the fixture forget it before anything reads it again.
	DestroyedFixtureListener::forgetFixtureEverywhere(fixture);
	// A body destroyed by hand must not stay in its owner's lists.
	BodyUserData* data = BodyUserData::of(fixture->GetBody());
	if (auto* owner = data ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr)
		owner->forgetDestroyedBody(fixture->GetBody());
}
