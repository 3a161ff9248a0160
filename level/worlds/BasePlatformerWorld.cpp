/*
 * Sets up a level world whose createLayers() adds the platformer parallax layers once the base
 * world has made its own, so an overridden createParallaxLayers() runs with the base step already
 * done.
 */
#include "level/worlds/BasePlatformerWorld.h"

#include "view/parallax/ParallaxLayersBuilder.h"

BasePlatformerWorld* BasePlatformerWorld::create(WorldContent* content)
{
	auto* world = new BasePlatformerWorld(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}

bool BasePlatformerWorld::init()
{
	if (!BaseLevelWorld::init())
		return false;
	setName("BasePlatformerWorld");
	return true;
}

void BasePlatformerWorld::createLayers()
{
	BaseLevelWorld::createLayers();
	createParallaxLayers();
}

void BasePlatformerWorld::createParallaxLayers()
{
	ParallaxLayersBuilder::createPlatformerParallaxLayers(this);
}
