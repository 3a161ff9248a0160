/*
 * Creates the level world and initialises it, releasing it when that fails.
 */
#include "levels/chapter1/level3/Level3World.h"

Level3World* Level3World::create(WorldContent* content)
{
	auto* world = new Level3World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
