/*
 * Creates the autoreleased scene and, when there is a world, hangs its node under the scene.
 */
#include "ui/menu/GameMenuGameScene.h"

#include "level/world/BaseLevelWorld.h"

GameMenuGameScene* GameMenuGameScene::create(BaseLevelWorld* world)
{
	auto* scene = new GameMenuGameScene(world);
	scene->init();
	scene->autorelease();
	return scene;
}

void GameMenuGameScene::addWorld()
{
	if (_world)
		addChild(_world->getNode(), kWorldZOrder, kWorldTag);
}
