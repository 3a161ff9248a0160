/*
 * Creates the level world and passes its ownership to the autorelease pool.
 */
#include "levels/chapter2/level13/Level13World.h"

Level13World* Level13World::create(WorldContent* content)
{
	auto* world = new Level13World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
