#pragma once

#include <functional>

namespace engine
{
class Node;
}

class BaseLevelLogic;

// The pause screen a level pushes over itself. The pause menu lives above the level framework,
// so it installs how the screen is made at start-up; with none installed a level cannot pause.
class LevelPauseScreen final
{
public:
	/// Makes the screen over the level's content and HUD layers and shows it; null when it cannot.
	using Maker = std::function<engine::Node*(BaseLevelLogic* level, engine::Node* content, engine::Node* hud)>;

	LevelPauseScreen() = delete;

	static void install(Maker maker);
	/// The shown screen, or null when none was made.
	static engine::Node* show(BaseLevelLogic* level, engine::Node* content, engine::Node* hud);
};
