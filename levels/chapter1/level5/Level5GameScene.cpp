#include "levels/chapter1/level5/Level5GameScene.h"

#include "level/world/BaseLevelWorld.h"

Level5GameScene* Level5GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Level5GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Level5GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
