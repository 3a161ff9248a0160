#include "levels/chapter2/level10/Level10GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level10GameScene* Level10GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level10GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level10GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
