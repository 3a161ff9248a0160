/*
 * Passes the request to clear forces on to the physics world.
 */
#include "world/WorldPhysicsManager.h"

#include "world/PhysicsWorld.h"

void WorldPhysicsManager::clearForces()
{
	_world->ClearForces();
}
