/*
 * Builds the level world in two steps, since init can fail after construction.
 */
#include "levels/chapter2/level12/Level12World.h"

// The failed world is released by hand because it has not reached autorelease yet.
Level12World* Level12World::create(WorldContent* content)
{
	auto* world = new Level12World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
