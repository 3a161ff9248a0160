#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 4: the planet of the first mushroom, the tree house and the lighthouse.
class Level4World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level4World* create(WorldContent* content);

private:
	explicit Level4World(WorldContent* content) : BasePlanetWorld(content) {}
};
