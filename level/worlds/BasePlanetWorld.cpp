/*
 * Sets up a level world whose createLayers() adds the planet parallax layers after the base
 * world's own, so an overridden createParallaxLayers() can count on the base layers having been
 * made.
 */
#include "level/worlds/BasePlanetWorld.h"

#include "view/parallax/ParallaxLayersBuilder.h"

BasePlanetWorld* BasePlanetWorld::create(WorldContent* content)
{
	auto* world = new BasePlanetWorld(content);
	if (!world->init())
	{
		world->release();
		return nullptr;
	}
	world->autorelease();
	return world;
}

bool BasePlanetWorld::init()
{
	if (!BaseLevelWorld::init())
		return false;
	setName("BasePlanetWorld");
	return true;
}

void BasePlanetWorld::createLayers()
{
	BaseLevelWorld::createLayers();
	createParallaxLayers();
}

void BasePlanetWorld::createParallaxLayers()
{
	ParallaxLayersBuilder::createPlanetParallaxLayers(this);
}
