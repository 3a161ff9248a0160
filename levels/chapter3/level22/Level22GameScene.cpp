#include "levels/chapter3/level22/Level22GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level22GameScene* Level22GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level22GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level22GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
