#pragma once

#include "world/contacts/ContactEventKind.h"

#include <array>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

class BaseWorldObject;
class DefaultPreContactSimmetricManager;
class ObjectSimmetricContactManager;
class WorldObject;
class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

/// Routes every contact event to the manager of the two objects' type pair, or to the
/// general managers when the pair has none. Each pair's route (its own manager, or the general
/// managers that may act on it) is worked out the first time the pair meets and kept.
class ObjectPhysicsSimmetricContactHelper final
{
public:
	ObjectPhysicsSimmetricContactHelper();
	~ObjectPhysicsSimmetricContactHelper();

	ObjectPhysicsSimmetricContactHelper(const ObjectPhysicsSimmetricContactHelper&) = delete;
	ObjectPhysicsSimmetricContactHelper& operator=(const ObjectPhysicsSimmetricContactHelper&) = delete;

	/// The same key for (a, b) and (b, a).
	static int pairKey(int typeA, int typeB);

	/// Takes ownership.
	void registerManager(int typeA, int typeB, ObjectSimmetricContactManager* manager);
	/// Fills a helper with the game's rules; the rules sit above the world, so the game installs
	/// it at start-up. Without one a helper routes nothing.
	using RulesInstaller = std::function<void(ObjectPhysicsSimmetricContactHelper&)>;
	static void setRulesInstaller(RulesInstaller installer);
	/// The pair managers of the game's own rules (through the installed rules installer).
	void registerDefaultManagers();

	/// Objects that are not level objects (no type id) are not routed.
	void dispatch(WorldObject* a, WorldObject* b, b2Contact* contact, ContactEventKind kind,
	              const b2Manifold* oldManifold, const b2ContactImpulse* impulse);
	void dispatchEnd(WorldObject* a, WorldObject* b, b2Contact* contact);
	void dispatchPostSolve(WorldObject* a, WorldObject* b, b2Contact* contact, const b2ContactImpulse* impulse);

	DefaultPreContactSimmetricManager* getDefaultManager() const { return _defaultManager; }

private:
	struct Route
	{
		ObjectSimmetricContactManager* own = nullptr;
		std::vector<ObjectSimmetricContactManager*> general;
	};
	const Route& routeFor(int typeA, int typeB);
	Route makeRoute(int typeA, int typeB, int key) const;

	std::unordered_map<int, ObjectSimmetricContactManager*> _managers;
	std::unordered_map<int, Route> _routes;
	/// The routes last used, by key modulo its size: most contacts of a step repeat a few pairs,
	/// and this spares them the map's hashing.
	struct RecentRoute
	{
		int key = 0;
		const Route* route = nullptr;
	};
	std::array<RecentRoute, 64> _recent{};
	/// The general chain's revision the routes were taken from.
	unsigned _routesRevision = 0;
	std::set<ObjectSimmetricContactManager*> _owned;
	DefaultPreContactSimmetricManager* _defaultManager;
};
