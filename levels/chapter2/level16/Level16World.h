#pragma once

#include "level/worlds/BasePlanetWorld.h"

// The level world of level 16: the larva boss's chamber with its floodlights, levers and broods.
class Level16World final : public BasePlanetWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Level16World* create(WorldContent* content);

private:
	explicit Level16World(WorldContent* content) : BasePlanetWorld(content) {}
};
