#include "levels/chapter2/level15/Level15GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level15GameScene* Level15GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level15GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level15GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
