/*
 * Adds the world only once the engine's scene has initialised.
 */
#include "level/BaseGameScene.h"

bool BaseGameScene::init()
{
	if (!engine::Scene::init())
		return false;
	addWorld();
	return true;
}
