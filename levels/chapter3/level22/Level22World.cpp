/*
 * Creates the world in two steps, so a caller gets an initialised one or null.
 */
#include "levels/chapter3/level22/Level22World.h"

Level22World* Level22World::create(WorldContent* content)
{
	auto* world = new Level22World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
