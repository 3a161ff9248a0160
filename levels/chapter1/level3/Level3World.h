#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 3: the planet of many moons, with the lantern and the lighthouse.
class Level3World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level3World* create(WorldContent* content);

private:
	explicit Level3World(WorldContent* content) : BasePlanetWorld(content) {}
};
