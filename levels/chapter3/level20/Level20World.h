#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 20: the arena, the code puzzle, the boat and the power cages.
class Level20World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level20World* create(WorldContent* content);

private:
	explicit Level20World(WorldContent* content) : BasePlanetWorld(content) {}
};
