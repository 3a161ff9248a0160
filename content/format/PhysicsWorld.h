#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world.h>

/// The level's physics world: the library's world plus radial gravity.
/// With radial gravity on, the gravity vector holds the gravity point (metres) and every awake,
/// enabled dynamic body falls along the line through its origin and that point. The library's
/// own gravity is kept at zero then, and the pull is added to the velocities before each step.
/// Every world the game makes is a PhysicsWorld, so `PhysicsWorld::of` may cast a body's world.
class PhysicsWorld final : public b2World
{
public:
	/// @param gravity uniform gravity, or the gravity point when radial is on.
	/// @param radialGravity whether bodies fall toward the gravity point.
	/// @param radialForce signed pull in m/s^2: negative attracts, positive repels.
	PhysicsWorld(const b2Vec2& gravity, bool radialGravity, float radialForce);

	PhysicsWorld(const PhysicsWorld&) = delete;
	PhysicsWorld& operator=(const PhysicsWorld&) = delete;

	/// The world a body lives in.
	static PhysicsWorld* of(b2Body* body);
	static const PhysicsWorld* of(const b2Body* body);

	/// The gravity vector, or the gravity point when radial gravity is on.
	const b2Vec2& getGravity() const { return _gravity; }
	void setGravity(const b2Vec2& gravity);

	bool isRadialGravity() const { return _radialGravity; }
	void setRadialGravity(bool radial);
	void setRadialGravityForce(float force) { _radialGravityForce = force; }

	/// The pull on a body whose origin is at p (before the body's gravity scale).
	b2Vec2 gravityAt(const b2Vec2& p) const;

	/// Adds h x gravityScale x g to every awake, enabled dynamic body. Does nothing in uniform mode.
	void applyRadialGravity(float h);

	/// One library step with the radial pull added first.
	void step(float h, int32 velocityIterations, int32 positionIterations);

private:
	void syncLibraryGravity();

	b2Vec2 _gravity;
	bool _radialGravity;
	float _radialGravityForce;
};
