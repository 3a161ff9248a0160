/*
 * Builds the level 10 world in two steps, giving null if initialisation fails.
 */
#include "levels/chapter2/level10/Level10World.h"

Level10World* Level10World::create(WorldContent* content)
{
	auto* world = new Level10World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
