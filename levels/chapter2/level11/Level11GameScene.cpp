#include "levels/chapter2/level11/Level11GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level11GameScene* Level11GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level11GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level11GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
