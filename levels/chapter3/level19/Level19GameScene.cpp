#include "levels/chapter3/level19/Level19GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level19GameScene* Level19GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level19GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level19GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
