/*
 * Construction in two steps: allocate, initialise, then autorelease or release at once.
 */
#include "levels/chapter1/level1/Level1World.h"

Level1World* Level1World::create(WorldContent* content)
{
	auto* world = new Level1World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
