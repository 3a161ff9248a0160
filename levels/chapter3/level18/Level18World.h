#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 18: the snowy town of spiders, the house and the two trails.
class Level18World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level18World* create(WorldContent* content);

private:
	explicit Level18World(WorldContent* content) : BasePlanetWorld(content) {}
};
