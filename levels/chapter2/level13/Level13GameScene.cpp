#include "levels/chapter2/level13/Level13GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level13GameScene* Level13GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level13GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level13GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
