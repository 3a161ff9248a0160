#include "levels/chapter1/level3/Level3GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level3GameScene* Level3GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level3GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level3GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
