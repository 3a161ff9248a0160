/*
 * Builds the level world in two steps and hands out only an initialised one.
 */
#include "levels/chapter3/level24/Level24World.h"

Level24World* Level24World::create(WorldContent* content)
{
	auto* world = new Level24World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
