/*
 * Two-step creation: the reference from new goes to the autorelease pool.
 */
#include "levels/chapter1/level5/Level5World.h"

Level5World* Level5World::create(WorldContent* content)
{
	auto* world = new Level5World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
