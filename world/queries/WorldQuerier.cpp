/*
 * Gathers candidates with a box query, whose callback keeps bodies by distance from the centre
 * stored just before.
 */
#include "world/queries/WorldQuerier.h"

#include "world/queries/QueryResult.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

WorldQuerier::WorldQuerier(b2World* world)
	: _world(world)
{
}

WorldQuerier::~WorldQuerier() = default;

bool WorldQuerier::ReportFixture(b2Fixture* fixture)
{
	b2Body* body = fixture->GetBody();
	// The box's corners lie outside the circle: with radius 5, an offset of (4, 4) is 5.66 away
	// and fails.
	if (b2Distance(body->GetWorldCenter(), b2Vec2(_x, _y)) <= _radius)
		_found.insert(body);
	// False would end the box query early.
	return true;
}

QueryResult* WorldQuerier::query(float x, float y, float radius)
{
	_x = x;
	_y = y;
	_radius = radius;
	_found.clear();
	// Without a world the result is empty, not null.
	if (_world)
	{
		b2AABB box;
		box.lowerBound.Set(x - radius, y - radius);
		box.upperBound.Set(x + radius, y + radius);
		_world->QueryAABB(this, box);
	}
	auto* result = new QueryResult();
	result->bodies.assign(_found.begin(), _found.end());
	return result;
}
