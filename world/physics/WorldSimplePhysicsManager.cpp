/*
 * Advances through PhysicsWorld::step, so radial gravity is applied too.
 */
#include "world/physics/WorldSimplePhysicsManager.h"

#include "content/format/PhysicsWorld.h"

void WorldSimplePhysicsManager::step(float dt)
{
	_world->step(dt, 8, 3);
}
