#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 11: the graveyard planet of the pusher, the coffin and the flower grave.
class Level11World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level11World* create(WorldContent* content);

private:
	explicit Level11World(WorldContent* content) : BasePlanetWorld(content) {}
};
