#include "levels/chapter1/level7/Level7GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level7GameScene* Level7GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level7GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level7GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
