#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 7: the small planet the moon boss circles, with its catchers.
class Level7World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level7World* create(WorldContent* content);

private:
	explicit Level7World(WorldContent* content) : BasePlanetWorld(content) {}
};
