#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of the menu planet.
class GameMenuWorld final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static GameMenuWorld* create(WorldContent* content);

private:
	explicit GameMenuWorld(WorldContent* content) : BasePlanetWorld(content) {}
};
