#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 10: the church planet of the bells, the corpses and the spine lift.
class Level10World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level10World* create(WorldContent* content);

private:
	explicit Level10World(WorldContent* content) : BasePlanetWorld(content) {}
};
