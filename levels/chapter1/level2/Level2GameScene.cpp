#include "levels/chapter1/level2/Level2GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level2GameScene* Level2GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level2GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level2GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
