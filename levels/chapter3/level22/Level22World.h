#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 22: the saw platforms, the flying island and the Other's portal.
class Level22World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level22World* create(WorldContent* content);

private:
	explicit Level22World(WorldContent* content) : BasePlanetWorld(content) {}
};
