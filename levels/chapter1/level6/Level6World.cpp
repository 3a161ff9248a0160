/*
 * Builds the level's world and hands it over autoreleased, or null on failure.
 */
#include "levels/chapter1/level6/Level6World.h"

Level6World* Level6World::create(WorldContent* content)
{
	auto* world = new Level6World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
