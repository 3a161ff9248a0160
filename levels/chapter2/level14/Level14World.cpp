/*
 * Builds the level world in two steps and returns it autoreleased, or null.
 */
#include "levels/chapter2/level14/Level14World.h"

Level14World* Level14World::create(WorldContent* content)
{
	auto* world = new Level14World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
