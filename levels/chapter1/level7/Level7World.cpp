/*
 * Two-step creation: a failed init() releases the world and yields null.
 */
#include "levels/chapter1/level7/Level7World.h"

Level7World* Level7World::create(WorldContent* content)
{
	auto* world = new Level7World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
