#include "world/physics/WorldSimplePhysicsManager.h"

#include "world/physics/PhysicsWorld.h"

void WorldSimplePhysicsManager::step(float dt)
{
	_world->step(dt, 8, 3);
}
