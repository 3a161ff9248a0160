#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 23: the dog pile, the painter's light wall, the priest and the Other's portal.
class Level23World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level23World* create(WorldContent* content);

private:
	explicit Level23World(WorldContent* content) : BasePlanetWorld(content) {}
};
