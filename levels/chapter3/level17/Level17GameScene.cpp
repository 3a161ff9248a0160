#include "levels/chapter3/level17/Level17GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level17GameScene* Level17GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level17GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level17GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
