#include "levels/chapter3/level21/Level21GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level21GameScene* Level21GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level21GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level21GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
