/*
 * Builds the world in two steps, construction then a fallible init, releasing it on failure.
 */
#include "levels/chapter3/level20/Level20World.h"

Level20World* Level20World::create(WorldContent* content)
{
	auto* world = new Level20World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
