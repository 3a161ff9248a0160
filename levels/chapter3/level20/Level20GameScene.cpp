#include "levels/chapter3/level20/Level20GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level20GameScene* Level20GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level20GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level20GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
