#include "levels/chapter2/level12/Level12GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level12GameScene* Level12GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level12GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level12GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
