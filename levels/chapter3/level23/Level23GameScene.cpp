#include "levels/chapter3/level23/Level23GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level23GameScene* Level23GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level23GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level23GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
