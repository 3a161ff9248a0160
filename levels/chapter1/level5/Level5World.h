#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 5: the moon catcher, the music mushrooms, the spikes and the saws.
class Level5World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level5World* create(WorldContent* content);

private:
	explicit Level5World(WorldContent* content) : BasePlanetWorld(content) {}
};
