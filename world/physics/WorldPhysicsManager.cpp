/*
 * Drops the forces and torques accumulated on the world's bodies.
 */
#include "world/physics/WorldPhysicsManager.h"

#include "content/format/PhysicsWorld.h"

void WorldPhysicsManager::clearForces()
{
	_world->ClearForces();
}
