#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <set>

struct RaycastResult;
class b2World;

/// Finds the nearest fixture along a segment, through the world or against given fixtures.
/// One object serves many casts. The limit is compared with the squared distance.
class Raycast2D final : public b2RayCastCallback
{
public:
	using Filter = std::function<bool(b2Fixture*)>;

	/// The marker of "no hit yet" in both coordinates of point and normal.
	static constexpr float kNoHit = -10000.0f;
	/// Pass as the limit to count every hit.
	static constexpr float kNoLimit = 3.4028235e38f;

	explicit Raycast2D(b2World* world);

	Raycast2D(const Raycast2D&) = delete;
	Raycast2D& operator=(const Raycast2D&) = delete;

	float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

	/// Through the whole world, counting only fixtures the filter accepts.
	void rayCastWorld(RaycastResult& result, const b2Vec2& p1, const b2Vec2& p2, const Filter& filter, float limit);
	/// Against the given fixtures only (every child of a chain), each one counting.
	void rayCastClosest(const std::set<b2Fixture*>& fixtures, RaycastResult& result, const b2Vec2& p1,
	                    const b2Vec2& p2, float limit);
	void rayCastFixture(b2Fixture* fixture, RaycastResult& result, const b2Vec2& p1, const b2Vec2& p2, float limit);

private:
	void begin(const b2Vec2& p1, float limit);
	void castFixture(b2Fixture* fixture, const b2Vec2& p1, const b2Vec2& p2);
	void finish(RaycastResult& result) const;

	b2World* _world;
	Filter _filter;
	bool _acceptAll = false;
	b2Vec2 _start;
	b2Vec2 _bestPoint;
	b2Vec2 _bestNormal;
	b2Fixture* _bestFixture = nullptr;
	float _limit = kNoLimit;
};
