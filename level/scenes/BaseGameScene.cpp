/*
 * Ties a level world to the life of its scene: init adds it, and one hook shared by these scenes
 * is told on exit.
 */
#include "level/scenes/BaseGameScene.h"

#include <utility>

namespace
{
std::function<void()>& baseGameSceneExitHook()
{
	static std::function<void()> hook;
	return hook;
}
} // namespace

int BaseGameScene::debugViewKindOf(engine::Scene* scene)
{
	auto* gameScene = dynamic_cast<BaseGameScene*>(scene);
	return gameScene && !gameScene->isExited() ? gameScene->getDebugViewKey() : -1;
}

void BaseGameScene::setExitHook(std::function<void()> hook)
{
	baseGameSceneExitHook() = std::move(hook);
}

bool BaseGameScene::init()
{
	if (!engine::Scene::init())
		return false;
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
	// Called while the scene is already marked exited, so debugViewKindOf answers -1 for it inside
	// the hook.
	if (baseGameSceneExitHook())
		baseGameSceneExitHook()();
	engine::Scene::onExit();
}
