/*
 * Constructs the menu world, then initialises it, dropping the reference on failure.
 */
#include "ui/menu/GameMenuWorld.h"

GameMenuWorld* GameMenuWorld::create(WorldContent* content)
{
	auto* world = new GameMenuWorld(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}
