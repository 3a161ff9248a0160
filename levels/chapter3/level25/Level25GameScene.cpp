#include "levels/chapter3/level25/Level25GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level25GameScene* Level25GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level25GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level25GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
