#pragma once

#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEventListener.h"

#include <functional>
#include <string>

class GameMenu;
class LevelSceneInfo;

// The developer level list (debug switch): every level of the level table by name, the menu
// level first and "Exit" last; keys, pad and mouse choose, and the first press starts a level.
class DebugLevelsMenuScene final : public engine::Scene, public ControllerKeyEventListener
{
public:
	/// Null when init fails.
	static DebugLevelsMenuScene* create();

	~DebugLevelsMenuScene() override;
	DebugLevelsMenuScene(const DebugLevelsMenuScene&) = delete;
	DebugLevelsMenuScene& operator=(const DebugLevelsMenuScene&) = delete;

	bool init() override;
	void onEnterTransitionDidFinish() override;
	void onExitTransitionDidStart() override;

	/// Mouse only: hovering focuses an entry (the keyboard's entry stays), a left click presses a
	/// focused one. Never consumes.
	bool onKeyEvent(ControllerKeyEvent* event) override;

	void addItem(std::string text, std::function<void()> onPress);
	/// Ends input for good and, half a second later, changes to row behind a black fade.
	void startLevel(LevelSceneInfo* row);

	/// Null once a level was chosen.
	GameMenu* getMenu() const { return _menu; }
	size_t getItemCount() const { return _texts.size(); }
	const std::string& getItemText(size_t index) const { return _texts[index]; }
	/// Whether the list still takes input (until an entry was pressed).
	bool isActive() const { return _menu != nullptr && !_chosen; }

private:
	DebugLevelsMenuScene() = default;
	void removeMouseListener();
	/// The menu goes after the key dispatch that pressed it has returned.
	void dropMenuLater();

	GameMenu* _menu = nullptr;
	std::vector<std::string> _texts;
	bool _chosen = false;
	bool _mouseListening = false;
};
