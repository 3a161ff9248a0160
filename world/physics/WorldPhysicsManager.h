#pragma once

class PhysicsWorld;

/// Steps the level's physics world for the fixed-step driver.
class WorldPhysicsManager
{
public:
	explicit WorldPhysicsManager(PhysicsWorld* world) : _world(world) {}
	virtual ~WorldPhysicsManager() = default;

	WorldPhysicsManager(const WorldPhysicsManager&) = delete;
	WorldPhysicsManager& operator=(const WorldPhysicsManager&) = delete;

	virtual void step(float dt) = 0;
	virtual void clearForces();

protected:
	PhysicsWorld* _world;
};
