/*
 * Creates the world in two steps, so a caller gets an initialised one or null.
 */
#include "levels/chapter3/level21/Level21World.h"

Level21World* Level21World::create(WorldContent* content)
{
	auto* world = new Level21World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
