/*
 * Builds the level's world in two steps and hands it out autoreleased, or null.
 */
#include "levels/chapter3/level19/Level19World.h"

Level19World* Level19World::create(WorldContent* content)
{
	auto* world = new Level19World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
