/*
 * Adds a radial gravity mode to b2World. _gravity is an acceleration in uniform mode but the
 * centre point in radial mode. The library's own gravity is zero while the mode is radial, and
 * step() changes velocities instead, so both setters must resync it.
 */
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>

PhysicsWorld::PhysicsWorld(const b2Vec2& gravity, bool radialGravity, float radialForce)
	: b2World(b2Vec2_zero)
	, _gravity(gravity)
	, _radialGravity(radialGravity)
	, _radialGravityForce(radialForce)
{
	syncLibraryGravity();
}

PhysicsWorld* PhysicsWorld::of(b2Body* body)
{
	// The cast is unchecked: the body's world must have been created as a PhysicsWorld.
	return body ? static_cast<PhysicsWorld*>(body->GetWorld()) : nullptr;
}

const PhysicsWorld* PhysicsWorld::of(const b2Body* body)
{
	return body ? static_cast<const PhysicsWorld*>(body->GetWorld()) : nullptr;
}

void PhysicsWorld::setGravity(const b2Vec2& gravity)
{
	_gravity = gravity;
	syncLibraryGravity();
}

void PhysicsWorld::setRadialGravity(bool radial)
{
	_radialGravity = radial;
	syncLibraryGravity();
}

void PhysicsWorld::syncLibraryGravity()
{
	SetGravity(_radialGravity ? b2Vec2_zero : _gravity);
}

b2Vec2 PhysicsWorld::gravityAt(const b2Vec2& p) const
{
	if (!_radialGravity)
		return _gravity;
	b2Vec2 d = p - _gravity;
	const float length = d.Length();
	if (length >= b2_epsilon)
		d *= 1.0f / length;
	// d points away from the centre, so a negative force attracts: centre (0, 0), p (3, 4) and
	// force -10 give (-6, -8).
	return _radialGravityForce * d;
}

void PhysicsWorld::applyRadialGravity(float h)
{
	if (!_radialGravity)
		return;
	for (b2Body* body = GetBodyList(); body; body = body->GetNext())
	{
		// Setting a nonzero velocity would wake a sleeping body.
		if (body->GetType() != b2_dynamicBody || !body->IsAwake() || !body->IsEnabled())
			continue;
		const b2Vec2 g = gravityAt(body->GetTransform().p);
		const float k = h * body->GetGravityScale();
		body->SetLinearVelocity(body->GetLinearVelocity() + b2Vec2(k * g.x, k * g.y));
	}
}

void PhysicsWorld::step(float h, int32 velocityIterations, int32 positionIterations)
{
	// Must come first, so the solver sees the new velocities.
	applyRadialGravity(h);
	Step(h, velocityIterations, positionIterations);
}
