#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 21: the ring where the hero meets the Other.
class Level21World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level21World* create(WorldContent* content);

private:
	explicit Level21World(WorldContent* content) : BasePlanetWorld(content) {}
};
