#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 19: the spiders' planet, with its trap corridor and its bell gate.
class Level19World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level19World* create(WorldContent* content);

private:
	explicit Level19World(WorldContent* content) : BasePlanetWorld(content) {}
};
