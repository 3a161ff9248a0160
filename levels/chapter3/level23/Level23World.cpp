/*
 * Creates the world in two steps, so a caller gets an initialised one or null.
 */
#include "levels/chapter3/level23/Level23World.h"

Level23World* Level23World::create(WorldContent* content)
{
	auto* world = new Level23World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
