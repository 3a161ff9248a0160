#include "levels/chapter1/level6/Level6GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level6GameScene* Level6GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level6GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level6GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
