#include "world/physics/WorldPhysicsManager.h"

#include "world/physics/PhysicsWorld.h"

void WorldPhysicsManager::clearForces()
{
	_world->ClearForces();
}
