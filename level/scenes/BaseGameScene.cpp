#include "level/scenes/BaseGameScene.h"

#include "debug/views/GameDebugViewManager.h"

namespace
{
// Only level scenes have a developer debug view; menus and loading scenes get none.
int debugViewKindOf(engine::Scene* scene)
{
	auto* gameScene = dynamic_cast<BaseGameScene*>(scene);
	return gameScene ? gameScene->getDebugViewKey() : -1;
}
} // namespace

void BaseGameScene::installDebugViewResolver()
{
	GameDebugViewManager::setSceneKindResolver(&debugViewKindOf);
}

bool BaseGameScene::init()
{
	if (!engine::Scene::init())
		return false;
	installDebugViewResolver();
	addWorld();
	return true;
}
