#include "level/scenes/LevelGameScene.h"

#include "level/world/BaseLevelWorld.h"

LevelGameScene* LevelGameScene::create(BaseLevelWorld* world)
{
	auto* scene = new LevelGameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void LevelGameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
