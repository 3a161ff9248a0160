#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 17: the ruined church, the cart lift and the way home.
class Level17World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level17World* create(WorldContent* content);

private:
	explicit Level17World(WorldContent* content) : BasePlanetWorld(content) {}
};
