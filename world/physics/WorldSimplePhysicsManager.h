#pragma once

#include "world/physics/WorldPhysicsManager.h"

/// One world step per fixed step, 8 velocity and 3 position iterations.
class WorldSimplePhysicsManager final : public WorldPhysicsManager
{
public:
	using WorldPhysicsManager::WorldPhysicsManager;

	void step(float dt) override;
};
