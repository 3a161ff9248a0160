#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 13: the gas-tube planet of the dog pile and the painter's light walls.
class Level13World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level13World* create(WorldContent* content);

private:
	explicit Level13World(WorldContent* content) : BasePlanetWorld(content) {}
};
