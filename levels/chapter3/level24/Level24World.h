#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 24: the spider bell's gate and the Other's last stand.
class Level24World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level24World* create(WorldContent* content);

private:
	explicit Level24World(WorldContent* content) : BasePlanetWorld(content) {}
};
