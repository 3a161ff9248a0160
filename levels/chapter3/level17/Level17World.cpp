/*
 * Allocates the world, initialises it and returns it autoreleased, or null on failure.
 */
#include "levels/chapter3/level17/Level17World.h"

Level17World* Level17World::create(WorldContent* content)
{
	auto* world = new Level17World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
