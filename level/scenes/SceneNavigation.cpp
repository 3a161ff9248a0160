/*
 * Holds one program-wide set of callbacks and passes each navigation request on to the matching
 * one. install() replaces the whole set, so a route left empty there also loses its earlier
 * target.
 */
#include "level/scenes/SceneNavigation.h"

#include "app/services/Logger.h"

#include <utility>

namespace
{
SceneNavigation::Routes& sceneNavigationRoutes()
{
	// Built on first use, so the set exists however early install() is called.
	static SceneNavigation::Routes routes;
	return routes;
}
} // namespace

void SceneNavigation::install(Routes routes)
{
	sceneNavigationRoutes() = std::move(routes);
}

void SceneNavigation::uninstall()
{
	sceneNavigationRoutes() = Routes();
}

// Takes whether the route has a target and returns it unchanged, logging when it has none; calling
// an empty std::function would throw std::bad_function_call.
bool SceneNavigation::hasRoute(bool installed, const std::string& name)
{
	if (!installed)
		Logger::getInstance()->log("SceneNavigation - no route installed for " + name);
	return installed;
}

void SceneNavigation::loadNextLevel()
{
	if (hasRoute(static_cast<bool>(sceneNavigationRoutes().loadNextLevel), "loadNextLevel"))
		sceneNavigationRoutes().loadNextLevel();
}

void SceneNavigation::restartLevel()
{
	if (hasRoute(static_cast<bool>(sceneNavigationRoutes().restartLevel), "restartLevel"))
		sceneNavigationRoutes().restartLevel();
}

void SceneNavigation::goToMainMenu()
{
	if (hasRoute(static_cast<bool>(sceneNavigationRoutes().goToMainMenu), "goToMainMenu"))
		sceneNavigationRoutes().goToMainMenu();
}

void SceneNavigation::fadeToLevel(BaseSceneInfo* level)
{
	if (hasRoute(static_cast<bool>(sceneNavigationRoutes().fadeToLevel), "fadeToLevel"))
		sceneNavigationRoutes().fadeToLevel(level);
}
