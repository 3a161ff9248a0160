/*
 * Builds the level 11 world in two steps, giving null if initialisation fails.
 */
#include "levels/chapter2/level11/Level11World.h"

Level11World* Level11World::create(WorldContent* content)
{
	auto* world = new Level11World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
