#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 2: the planet of the tower, the crane and the lighthouse.
class Level2World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level2World* create(WorldContent* content);

private:
	explicit Level2World(WorldContent* content) : BasePlanetWorld(content) {}
};
