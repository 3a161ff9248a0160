#pragma once

#include "engine/nodes/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class EventListenerKeyboard;
class Label;
class Node;
}

class LevelSceneInfo;

// The developer level list (debug switch): every level of the level table by name, the menu
// level first and "Exit" last; Up and Down choose, Enter or Space starts the chosen one.
class DebugLevelsMenuScene final : public engine::Scene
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
	void onExit() override;

	void addItem(std::string text, std::function<void()> onPress);
	/// Ends input for good and, half a second later, changes to row behind a black fade.
	void startLevel(LevelSceneInfo* row);

	/// Moves the focus by step entries, wrapping around.
	void moveFocus(int step);
	/// Presses the focused entry (nothing once a level was chosen).
	void pressFocused();

	size_t getItemCount() const { return _items.size(); }
	const std::string& getItemText(size_t index) const { return _items[index].text; }
	size_t getFocusIndex() const { return _focus; }
	/// Whether the list still takes input (until an entry was pressed).
	bool isActive() const { return _active; }

private:
	DebugLevelsMenuScene() = default;

	struct Item
	{
		std::string text;
		engine::Label* label = nullptr;
		std::function<void()> onPress;
	};

	void showFocus();
	void stopInput();

	std::vector<Item> _items;
	size_t _focus = 0;
	bool _active = false;
	bool _chosen = false;
	engine::Node* _list = nullptr;
	engine::EventListenerKeyboard* _keyListener = nullptr;
};
