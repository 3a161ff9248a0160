/*
 * Builds the level 15 world in two steps; a failed init() yields null.
 */
#include "levels/chapter2/level15/Level15World.h"

Level15World* Level15World::create(WorldContent* content)
{
	auto* world = new Level15World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
