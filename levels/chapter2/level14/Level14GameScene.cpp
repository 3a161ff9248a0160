#include "levels/chapter2/level14/Level14GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level14GameScene* Level14GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level14GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level14GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
