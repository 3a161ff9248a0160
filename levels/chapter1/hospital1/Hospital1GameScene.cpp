#include "levels/chapter1/hospital1/Hospital1GameScene.h"

#include "level/world/BaseLevelWorld.h"

Hospital1GameScene* Hospital1GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Hospital1GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Hospital1GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
