/*
 * Constructs the world, then initialises it; a failed init gives back the creation reference.
 */
#include "levels/chapter2/level16/Level16World.h"

Level16World* Level16World::create(WorldContent* content)
{
	auto* world = new Level16World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
