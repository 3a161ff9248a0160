/*
 * Builds the world in two steps and releases it when init fails.
 */
#include "levels/chapter1/hospital1/Hospital1World.h"

Hospital1World* Hospital1World::create(WorldContent* content)
{
	auto* world = new Hospital1World(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
