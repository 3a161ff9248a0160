/*
 * Builds the level-18 world in two steps, handing it out only once initialised.
 */
#include "levels/chapter3/level18/Level18World.h"

Level18World* Level18World::create(WorldContent* content)
{
	auto* world = new Level18World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
