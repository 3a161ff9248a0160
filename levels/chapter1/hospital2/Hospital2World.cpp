/*
 * Makes and initialises the world, dropping its only reference when init fails.
 */
#include "levels/chapter1/hospital2/Hospital2World.h"

Hospital2World* Hospital2World::create(WorldContent* content)
{
	auto* world = new Hospital2World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
