/*
 * Sends each contact event to the managers responsible for the two objects' types. Dispatch finds
 * a route by an order-free pair key, first in a small recent table, then in a map, and builds it
 * on a miss. A pair with its own manager uses that one alone; other pairs run the general chain.
 * Both caches are dropped when a pair manager is registered or the general chain's revision
 * changes, since routes hold bare manager pointers.
 */
#include "world/contacts/ObjectPhysicsSimmetricContactHelper.h"

#include "world/contacts/DefaultPreContactSimmetricManager.h"
#include "world/objects/BaseWorldObject.h"

#include <algorithm>
#include <utility>

ObjectPhysicsSimmetricContactHelper::ObjectPhysicsSimmetricContactHelper()
	: _defaultManager(new DefaultPreContactSimmetricManager())
{
}

ObjectPhysicsSimmetricContactHelper::~ObjectPhysicsSimmetricContactHelper()
{
	// The set holds a manager once even if it was registered for several pairs, so it is deleted
	// once.
	for (ObjectSimmetricContactManager* manager : _owned)
		delete manager;
	delete _defaultManager;
}

// Numbers unordered pairs along the triangular numbers, so non-negative types never share a key:
// types 2 and 5 give s = 7 and 28 + 2 = 30, either way round. The sum must not exceed 46340, or
// the product overflows a 32-bit int.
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
	// A second registration for a pair replaces the first, which stays owned until the helper is
	// destroyed.
	_managers[pairKey(typeA, typeB)] = manager;
	_owned.insert(manager);
	_routes.clear();
	// The recent entries point into the map just cleared, so they must go with it.
	_recent.fill(RecentRoute());
}

const ObjectPhysicsSimmetricContactHelper::Route& ObjectPhysicsSimmetricContactHelper::routeFor(int typeA, int typeB)
{
	if (_routesRevision != _defaultManager->getRevision())
	{
		_routes.clear();
		_recent.fill(RecentRoute());
		_routesRevision = _defaultManager->getRevision();
	}
	const int key = pairKey(typeA, typeB);
	// Keys that share a slot evict each other, as 30 and 94 do in slot 30; the cast keeps the
	// index non-negative.
	RecentRoute& recent = _recent[static_cast<unsigned>(key) % _recent.size()];
	// An empty slot also has key 0, which is the key of types 0 and 0, so the pointer is tested
	// too.
	if (recent.route && recent.key == key)
		return *recent.route;
	auto found = _routes.find(key);
	if (found == _routes.end())
		found = _routes.emplace(key, makeRoute(typeA, typeB, key)).first;
	// Map nodes stay where they are when the map grows, so the pointer holds until a clear.
	recent.key = key;
	recent.route = &found->second;
	return found->second;
}

ObjectPhysicsSimmetricContactHelper::Route ObjectPhysicsSimmetricContactHelper::makeRoute(int typeA, int typeB,
                                                                                          int key) const
{
	Route route;
	auto own = _managers.find(key);
	if (own != _managers.end())
		route.own = own->second;
	else
		route.general = _defaultManager->managersFor(typeA, typeB);
	return route;
}

namespace
{
ObjectPhysicsSimmetricContactHelper::RulesInstaller& rulesInstaller()
{
	static ObjectPhysicsSimmetricContactHelper::RulesInstaller installer;
	return installer;
}
} // namespace

void ObjectPhysicsSimmetricContactHelper::setRulesInstaller(RulesInstaller installer)
{
	rulesInstaller() = std::move(installer);
}

void ObjectPhysicsSimmetricContactHelper::registerDefaultManagers()
{
	// The default manager starts with no general managers, so the installer's are the only ones.
	if (rulesInstaller())
		rulesInstaller()(*this);
}

void ObjectPhysicsSimmetricContactHelper::dispatch(WorldObject* a, WorldObject* b, b2Contact* contact,
                                                   ContactEventKind kind, const b2Manifold* oldManifold,
                                                   const b2ContactImpulse* impulse)
{
	BaseWorldObject* objectA = a->asLevelObject();
	BaseWorldObject* objectB = b->asLevelObject();
	if (!objectA || !objectB)
		return;
	// The reference lasts only until the routes are cleared, so no pair manager may be registered
	// from inside the callbacks below.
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
