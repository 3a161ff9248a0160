#include "levels/chapter3/level18/Level18GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level18GameScene* Level18GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level18GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level18GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
