#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 12: the cave planet of the two ways, the Other's bridge and the church.
class Level12World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level12World* create(WorldContent* content);

private:
	explicit Level12World(WorldContent* content) : BasePlanetWorld(content) {}
};
