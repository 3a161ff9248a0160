#include "levels/chapter1/level4/Level4GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level4GameScene* Level4GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level4GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level4GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
