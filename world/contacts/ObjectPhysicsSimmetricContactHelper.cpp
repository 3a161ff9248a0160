#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"

#include "contacts/ContactManagerTable.h"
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
	_routes.clear();
}

const ObjectPhysicsSimmetricContactHelper::Route& ObjectPhysicsSimmetricContactHelper::routeFor(int typeA, int typeB)
{
	if (_routesRevision != _defaultManager->getRevision())
	{
		_routes.clear();
		_routesRevision = _defaultManager->getRevision();
	}
	const int key = pairKey(typeA, typeB);
	auto found = _routes.find(key);
	if (found != _routes.end())
		return found->second;
	Route route;
	auto own = _managers.find(key);
	if (own != _managers.end())
		route.own = own->second;
	else
		route.general = _defaultManager->managersFor(typeA, typeB);
	return _routes.emplace(key, std::move(route)).first->second;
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
	const Route& route = routeFor(objectA->getType(), objectB->getType());
	if (route.own)
	{
		switch (kind)
		{
		case ContactEventBegin:
			route.own->beginContact(objectA, objectB, contact);
			break;
		case ContactEventPreSolve:
			route.own->preSolve(objectA, objectB, contact, oldManifold);
			break;
		case ContactEventEnd:
			route.own->endContact(objectA, objectB, contact);
			break;
		case ContactEventPostSolve:
			route.own->postSolve(objectA, objectB, contact, impulse);
			break;
		}
		return;
	}
	switch (kind)
	{
	case ContactEventBegin:
		for (ObjectSimmetricContactManager* manager : route.general)
			manager->beginContact(objectA, objectB, contact);
		break;
	case ContactEventPreSolve:
		for (ObjectSimmetricContactManager* manager : route.general)
			manager->preSolve(objectA, objectB, contact, oldManifold);
		break;
	case ContactEventEnd:
		for (ObjectSimmetricContactManager* manager : route.general)
			manager->endContact(objectA, objectB, contact);
		break;
	case ContactEventPostSolve:
		for (ObjectSimmetricContactManager* manager : route.general)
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
