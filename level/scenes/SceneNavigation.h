#pragma once

#include <functional>
#include <string>

class BaseSceneInfo;

// Where levels and menus send the game next. The scene changes themselves (loading scenes,
// fades, saving the level table) belong to the program shell above, which installs the routes at
// start-up; a route not installed logs its name and does nothing.
class SceneNavigation final
{
public:
	struct Routes
	{
		std::function<void()> loadNextLevel;
		std::function<void()> restartLevel;
		std::function<void()> goToMainMenu;
		/// Fades from the running scene into the loading of the given entry.
		std::function<void(BaseSceneInfo*)> fadeToLevel;
	};

	SceneNavigation() = delete;

	static void install(Routes routes);
	static void uninstall();

	static void loadNextLevel();
	static void restartLevel();
	static void goToMainMenu();
	static void fadeToLevel(BaseSceneInfo* level);

private:
	static bool hasRoute(bool installed, const std::string& name);
};
