#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 15: the planet of the altars, the guillotines and the priest.
class Level15World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level15World* create(WorldContent* content);

private:
	explicit Level15World(WorldContent* content) : BasePlanetWorld(content) {}
};
