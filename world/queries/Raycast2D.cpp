/*
 * Finds the nearest fixture hit by a segment, either across the world with a filter or among given
 * fixtures. Each cast runs begin, sends its hits through ReportFixture and copies the best one out
 * in finish. The state lives in members, so one object can run only one cast at a time.
 */
#include "world/queries/Raycast2D.h"

#include "world/queries/RaycastResult.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

Raycast2D::Raycast2D(b2World* world)
	: _world(world)
	, _start(b2Vec2_zero)
	, _bestPoint(kNoHit, kNoHit)
	, _bestNormal(kNoHit, kNoHit)
{
}

void Raycast2D::begin(const b2Vec2& p1, float limit)
{
	// The placeholder must lie farther from the start than real hits, or they would lose the
	// comparison.
	_bestPoint.Set(kNoHit, kNoHit);
	_bestNormal.Set(kNoHit, kNoHit);
	_bestFixture = nullptr;
	_start = p1;
	_limit = limit;
}

float Raycast2D::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float)
{
	if (!_acceptAll && !_filter(fixture))
		return 1.0f;
	const float d2 = b2DistanceSquared(_start, point);
	// The limit is compared with a squared distance: a reach of 5 metres needs 25. On a tie the
	// first hit stays.
	if (d2 <= _limit && d2 < b2DistanceSquared(_start, _bestPoint))
	{
		_bestPoint = point;
		_bestNormal = normal;
		_bestFixture = fixture;
	}
	// Keep going: every fixture on the segment is seen and the nearest wins.
	return -1.0f;
}

void Raycast2D::finish(RaycastResult& result) const
{
	result.fixture = _bestFixture;
	result.normalX = _bestNormal.x;
	result.normalY = _bestNormal.y;
	result.pointX = _bestPoint.x;
	result.pointY = _bestPoint.y;
	// Not squared, unlike the limit. After a miss it is measured to the placeholder, so check for
	// a null fixture first.
	result.distance = b2Distance(_start, _bestPoint);
}

void Raycast2D::rayCastWorld(RaycastResult& result, const b2Vec2& p1, const b2Vec2& p2, const Filter& filter,
                             float limit)
{
	begin(p1, limit);
	_filter = filter;
	_acceptAll = false;
	if (!_filter)
		_filter = [](b2Fixture*) { return false; };
	// Box2D asserts on a ray of zero length.
	if (_world && b2DistanceSquared(p1, p2) > 0.0f)
		_world->RayCast(this, p1, p2);
	finish(result);
}

void Raycast2D::castFixture(b2Fixture* fixture, const b2Vec2& p1, const b2Vec2& p2)
{
	b2RayCastInput input;
	input.p1 = p1;
	input.p2 = p2;
	input.maxFraction = 1.0f;
	const b2Shape* shape = fixture->GetShape();
	const b2Transform& xf = fixture->GetBody()->GetTransform();
	// A chain has one child per edge, and each must be tested; other shapes have a single child.
	const int32 children = shape->GetType() == b2Shape::e_chain ? shape->GetChildCount() : 1;
	for (int32 child = 0; child < children; ++child)
	{
		b2RayCastOutput output;
		if (!shape->RayCast(&output, input, xf, child))
			continue;
		const float f = output.fraction;
		// The fraction runs along the segment: from (0, 0) to (10, 0), 0.25 gives (2.5, 0).
		const b2Vec2 point = (1.0f - f) * p1 + f * p2;
		ReportFixture(fixture, point, output.normal, f);
	}
}

void Raycast2D::rayCastClosest(const std::set<b2Fixture*>& fixtures, RaycastResult& result, const b2Vec2& p1,
                               const b2Vec2& p2, float limit)
{
	begin(p1, limit);
	// Bypasses any filter left by an earlier world cast.
	_acceptAll = true;
	for (b2Fixture* fixture : fixtures)
		if (fixture)
			castFixture(fixture, p1, p2);
	_acceptAll = false;
	finish(result);
}

void Raycast2D::rayCastFixture(b2Fixture* fixture, RaycastResult& result, const b2Vec2& p1, const b2Vec2& p2,
                               float limit)
{
	begin(p1, limit);
	_acceptAll = true;
	if (fixture)
		castFixture(fixture, p1, p2);
	_acceptAll = false;
	finish(result);
}
