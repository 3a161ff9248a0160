#include "levels/chapter3/level24/Level24GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level24GameScene* Level24GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level24GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level24GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
