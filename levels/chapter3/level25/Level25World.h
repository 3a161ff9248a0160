#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 25: the last planet, where the princess waits.
class Level25World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level25World* create(WorldContent* content);

private:
	explicit Level25World(WorldContent* content) : BasePlanetWorld(content) {}
};
