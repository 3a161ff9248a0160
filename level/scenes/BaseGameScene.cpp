#include "level/scenes/BaseGameScene.h"

#include "debug/views/GameDebugViewManager.h"

namespace
{
// Only level scenes have a developer debug view; menus and loading scenes get none.
int debugViewKindOf(engine::Scene* scene)
{
	auto* gameScene = dynamic_cast<BaseGameScene*>(scene);
	return gameScene && !gameScene->isExited() ? gameScene->getDebugViewKey() : -1;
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

void BaseGameScene::onEnter()
{
	_exited = false;
	engine::Scene::onEnter();
}

void BaseGameScene::onExit()
{
	_exited = true;
	if (GameDebugViewManager* views = GameDebugViewManager::getInstance())
		views->detachCurrentView();
	engine::Scene::onExit();
}
