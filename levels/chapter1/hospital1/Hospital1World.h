#pragma once

#include "level/worlds/BasePlatformerWorld.h"

// The level world of the first hospital: the ward where the hero wakes after the first chapter.
class Hospital1World final : public BasePlatformerWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static Hospital1World* create(WorldContent* content);

private:
	explicit Hospital1World(WorldContent* content) : BasePlatformerWorld(content) {}
};
