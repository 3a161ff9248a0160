/*
 * Wraps two-phase construction, so callers receive an initialised, autoreleased world or null.
 */
#include "levels/chapter1/level4/Level4World.h"

Level4World* Level4World::create(WorldContent* content)
{
	auto* world = new Level4World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
