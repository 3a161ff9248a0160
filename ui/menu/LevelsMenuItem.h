#pragma once

#include "ui/menu/GameMenuItem.h"

#include <string>

class LevelInfo;
class LevelsMenuLayer;

namespace engine
{
class Sprite;
}

namespace skeleton
{
class SkeletonAnimation;
}

/// The frame look of a level picture; each but None plays the animation of the same name.
enum class LevelsMenuItemState : int
{
	SelectedUnlocked = 0,
	SelectedLocked = 1,
	UnselectedLocked = 2,
	UnselectedUnlocked = 3,
	Press = 4,
	Pressed = 5,
	None = 6,
};

// A level of the level select: its preview in an animated frame; a press starts the level when
// the frame's press animation reaches its "onPress" event.
class LevelsMenuItem final : public GameMenuItem
{
public:
	explicit LevelsMenuItem(LevelInfo* level);
	~LevelsMenuItem() override;

	void focus(std::function<void()> done) override;
	void unfocus() override;
	void press() override;

	std::string getName() const { return _name; }
	LevelsMenuItemState getState() const { return _state; }
	/// Plays the state's animation; nothing when already in it.
	void setState(LevelsMenuItemState state);
	/// The "onPress" event of the frame (also what the frame's listener calls).
	void onFrameEvent(const std::string& name);

	skeleton::SkeletonAnimation* getFrame() const { return _frame; }
	engine::Sprite* getPicture() const { return _picture; }
	void setLayer(LevelsMenuLayer* layer) { _layer = layer; }

private:
	std::string _name;
	skeleton::SkeletonAnimation* _frame = nullptr;
	engine::Sprite* _picture = nullptr;
	LevelsMenuItemState _state = LevelsMenuItemState::None;
	LevelsMenuLayer* _layer = nullptr;
};
