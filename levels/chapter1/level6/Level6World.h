#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 6: the power station and its elevator, the saws and the dark mountain.
class Level6World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level6World* create(WorldContent* content);

private:
	explicit Level6World(WorldContent* content) : BasePlanetWorld(content) {}
};
