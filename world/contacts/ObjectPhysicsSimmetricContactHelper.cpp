#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"

#include "world/contacts/ContactManagerTable.h"
#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "world/objects/BaseWorldObject.h"

#include <algorithm>

ObjectPhysicsSimmetricContactHelper::ObjectPhysicsSimmetricContactHelper()
	: _defaultManager(new DefaultPreContactSimmetricManager())
{
}

ObjectPhysicsSimmetricContactHelper::~ObjectPhysicsSimmetricContactHelper()
{
	for (ObjectSimmetricContactManager* manager : _owned)
		delete manager;
	delete _defaultManager;
}

int ObjectPhysicsSimmetricContactHelper::pairKey(int typeA, int typeB)
{
	const int lo = std::min(typeA, typeB);
	const int s = typeA + typeB;
	return s * (s + 1) / 2 + lo;
}

void ObjectPhysicsSimmetricContactHelper::registerManager(int typeA, int typeB, ObjectSimmetricContactManager* manager)
{
	if (!manager)
		return;
	_managers[pairKey(typeA, typeB)] = manager;
	_owned.insert(manager);
}

void ObjectPhysicsSimmetricContactHelper::registerDefaultManagers()
{
	// The default manager starts with no general managers, so the table's are the only ones.
	ContactManagerTable::install(*this);
}

void ObjectPhysicsSimmetricContactHelper::dispatch(WorldObject* a, WorldObject* b, b2Contact* contact,
                                                   ContactEventKind kind, const b2Manifold* oldManifold,
                                                   const b2ContactImpulse* impulse)
{
	auto* objectA = dynamic_cast<BaseWorldObject*>(a);
	auto* objectB = dynamic_cast<BaseWorldObject*>(b);
	if (!objectA || !objectB)
		return;
	auto found = _managers.find(pairKey(objectA->getType(), objectB->getType()));
	ObjectSimmetricContactManager* manager = found != _managers.end() ? found->second : _defaultManager;
	switch (kind)
	{
	case ContactEventBegin:
		manager->beginContact(objectA, objectB, contact);
		break;
	case ContactEventPreSolve:
		manager->preSolve(objectA, objectB, contact, oldManifold);
		break;
	case ContactEventEnd:
		manager->endContact(objectA, objectB, contact);
		break;
	case ContactEventPostSolve:
		manager->postSolve(objectA, objectB, contact, impulse);
		break;
	}
}

void ObjectPhysicsSimmetricContactHelper::dispatchEnd(WorldObject* a, WorldObject* b, b2Contact* contact)
{
	dispatch(a, b, contact, ContactEventEnd, nullptr, nullptr);
}

void ObjectPhysicsSimmetricContactHelper::dispatchPostSolve(WorldObject* a, WorldObject* b, b2Contact* contact,
                                                            const b2ContactImpulse* impulse)
{
	dispatch(a, b, contact, ContactEventPostSolve, nullptr, impulse);
}
