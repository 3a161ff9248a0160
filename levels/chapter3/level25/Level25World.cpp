/*
 * Builds the world in two steps and returns it autoreleased once init succeeds.
 */
#include "levels/chapter3/level25/Level25World.h"

Level25World* Level25World::create(WorldContent* content)
{
	auto* world = new Level25World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
