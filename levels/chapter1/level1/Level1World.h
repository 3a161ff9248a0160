#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 1: the first planet, with the hero's house, the park and the lighthouse.
class Level1World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level1World* create(WorldContent* content);

private:
	explicit Level1World(WorldContent* content) : BasePlanetWorld(content) {}
};
