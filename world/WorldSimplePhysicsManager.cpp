/*
 * Advances the physics world once per call, by the dt given.
 */
#include "world/WorldSimplePhysicsManager.h"

#include "world/PhysicsWorld.h"

void WorldSimplePhysicsManager::step(float dt)
{
	_world->step(dt, 8, 3);
}
