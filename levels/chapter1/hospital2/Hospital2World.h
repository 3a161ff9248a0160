#pragma once

#include "level/worlds/BasePlatformerWorld.h"

// The level world of the second hospital: the ward the hero wakes in after the second chapter.
class Hospital2World final : public BasePlatformerWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Hospital2World* create(WorldContent* content);

private:
	explicit Hospital2World(WorldContent* content) : BasePlatformerWorld(content) {}
};
