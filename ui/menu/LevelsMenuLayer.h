#pragma once

#include "engine/nodes/Layer.h"

#include <functional>
#include <string>
#include <vector>

class LevelsMenuItem;

// The level select's strip of framed pictures, scrolled so that the focused one sits in the middle.
class LevelsMenuLayer final : public engine::Layer
{
public:
	/// Null when init fails.
	static LevelsMenuLayer* create();
	~LevelsMenuLayer() override;

	bool init() override;
	/// Stacks the item's frame below the ones before it; the picture follows the frame's root bone.
	void addItem(LevelsMenuItem* item);
	/// Eases the strip to the named item over 0.3 s; ignored while a scroll runs. True when a
	/// scroll runs afterwards (so onScrollDone will be called), false for an unknown name.
	bool scrollTo(std::string name);
	LevelsMenuItem* findItem(std::string name) const;

	const std::vector<LevelsMenuItem*>& getItems() const { return _items; }
	engine::Layer* getContent() const { return _content; }
	int getScrollState() const { return _scrollState; }

	std::function<void()> onScrollDone;

private:
	LevelsMenuLayer() = default;

	std::vector<LevelsMenuItem*> _items;
	engine::Layer* _content = nullptr;
	/// 2 before the first scroll, 1 while one runs, 0 after.
	int _scrollState = 2;
};
