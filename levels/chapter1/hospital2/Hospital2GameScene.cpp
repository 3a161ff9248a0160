#include "levels/chapter1/hospital2/Hospital2GameScene.h"

#include "level/world/BaseLevelWorld.h"

Hospital2GameScene* Hospital2GameScene::create(BaseLevelWorld* world)
{
	auto* scene = new Hospital2GameScene(world);
	// A scene whose own part failed still comes back, only without the world.
	scene->init();
	scene->autorelease();
	return scene;
}

void Hospital2GameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
