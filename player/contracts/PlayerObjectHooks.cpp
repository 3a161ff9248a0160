/*
 * Keeps three function pointers in atomics and forwards each query to the installed one. Until an
 * install call has run, a capture does nothing and the gravity queries answer false or null.
 */
#include "player/contracts/PlayerObjectHooks.h"

#include <atomic>

namespace
{
std::atomic<PlayerObjectHooks::Capture> playerFallZoneCapture{nullptr};
std::atomic<PlayerObjectHooks::Reach> playerGravityReach{nullptr};
std::atomic<PlayerObjectHooks::Carrier> playerGravityCarrier{nullptr};
} // namespace

void PlayerObjectHooks::installFallZones(Capture capture)
{
	playerFallZoneCapture.store(capture);
}

void PlayerObjectHooks::installGravityPoints(Reach reach, Carrier carrier)
{
	playerGravityReach.store(reach);
	playerGravityCarrier.store(carrier);
}

void PlayerObjectHooks::captureFallZones(b2Body* body, const b2Transform& transform)
{
	// Loading once into a local ensures that the pointer tested is the one called, even if another
	// is installed in between.
	if (Capture capture = playerFallZoneCapture.load())
		capture(body, transform);
}

bool PlayerObjectHooks::gravityPointReaches(GravityPoint* point, const b2Vec2& position)
{
	Reach reach = playerGravityReach.load();
	return point && reach && reach(point, position);
}

BaseWorldObject* PlayerObjectHooks::gravityPointCarrier(GravityPoint* point)
{
	Carrier carrier = playerGravityCarrier.load();
	return point && carrier ? carrier(point) : nullptr;
}
