#include "levels/chapter1/level1/Level1GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level1GameScene* Level1GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level1GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level1GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
