#pragma once

class b2Body;
struct b2Filter;
struct b2Transform;
struct b2Vec2;

/// The level's fall zones as the world's movement and teleports see them. The zones are level
/// objects above the world, so the game installs their answers at start-up; with none installed
/// there are no zones: nothing is captured and every ground hit counts.
class FallZoneHooks final
{
public:
	using Capture = void (*)(b2Body* body, const b2Transform& transform);
	using GroundHitFilter = bool (*)(const b2Vec2& point, const b2Filter& hitFilter, const b2Filter& movingFilter);

	FallZoneHooks() = delete;

	static void install(Capture capture, GroundHitFilter acceptsGroundHit);

	/// Zones that overlap the body placed at transform take its fixtures before any contact there.
	static void captureOverlappingFixtures(b2Body* body, const b2Transform& transform);
	/// Whether a ground hit at point counts for a body with movingFilter.
	static bool acceptsGroundHit(const b2Vec2& point, const b2Filter& hitFilter, const b2Filter& movingFilter);
};
