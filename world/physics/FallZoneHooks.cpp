/*
 * Forwards fall zone questions to two installed function pointers, held in atomics so that install
 * may run while another thread asks.
 */
#include "world/physics/FallZoneHooks.h"

#include <atomic>

namespace
{
std::atomic<FallZoneHooks::Capture> installedCapture{nullptr};
std::atomic<FallZoneHooks::GroundHitFilter> installedGroundHitFilter{nullptr};
} // namespace

void FallZoneHooks::install(Capture capture, GroundHitFilter acceptsGroundHit)
{
	installedCapture.store(capture);
	installedGroundHitFilter.store(acceptsGroundHit);
}

void FallZoneHooks::captureOverlappingFixtures(b2Body* body, const b2Transform& transform)
{
	// Loaded once, so the pointer tested is the pointer called even if install replaces it in
	// between.
	if (Capture capture = installedCapture.load())
		capture(body, transform);
}

bool FallZoneHooks::acceptsGroundHit(const b2Vec2& point, const b2Filter& hitFilter, const b2Filter& movingFilter)
{
	GroundHitFilter filter = installedGroundHitFilter.load();
	return filter ? filter(point, hitFilter, movingFilter) : true;
}
