/*
 * Creates the level world and initialises it, releasing it when that fails.
 */
#include "levels/chapter1/level2/Level2World.h"

Level2World* Level2World::create(WorldContent* content)
{
	auto* world = new Level2World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
