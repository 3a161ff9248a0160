#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 14: the planet of the caged dogs, the zombie and the larva's dive.
class Level14World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level14World* create(WorldContent* content);

private:
	explicit Level14World(WorldContent* content) : BasePlanetWorld(content) {}
};
