/*
 * Picks by walking every body in the world, gathering hits in member sets and then copying them to
 * a new result.
 */
#include "world/queries/ExtendedWorldQuerier.h"

#include "world/queries/QueryResult.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

ExtendedWorldQuerier::ExtendedWorldQuerier(b2World* world)
	: WorldQuerier(world)
{
}

QueryResult* ExtendedWorldQuerier::query(float x, float y, float radius)
{
	// The sets outlive a call, so old hits must go first.
	_bodies.clear();
	_fixtures.clear();
	_joints.clear();
	const b2Vec2 point(x, y);
	for (b2Body* body = _world ? _world->GetBodyList() : nullptr; body; body = body->GetNext())
	{
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
		{
			// Edge and chain shapes have no inside and never pass this test; their body can still
			// be found by its origin.
			if (fixture->TestPoint(point))
			{
				_bodies.insert(body);
				_fixtures.insert(fixture);
			}
		}
		for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
		{
			b2Joint* joint = edge->joint;
			// A joint is met once from each of its bodies; the set keeps one entry.
			if (b2Distance(joint->GetAnchorA(), point) <= radius || b2Distance(joint->GetAnchorB(), point) <= radius)
				_joints.insert(joint);
		}
		if (b2Distance(body->GetPosition(), point) <= radius)
			_bodies.insert(body);
	}
	auto* result = new QueryResult();
	result->bodies.assign(_bodies.begin(), _bodies.end());
	result->fixtures.assign(_fixtures.begin(), _fixtures.end());
	result->joints.assign(_joints.begin(), _joints.end());
	return result;
}
