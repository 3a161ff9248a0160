#include "levels/chapter2/level16/Level16GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level16GameScene* Level16GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level16GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level16GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
