#pragma once

#include <functional>

class DialogResource;

// One selectable entry of a menu: it reacts to focus and press and runs what its creator put in it.
class GameMenuItem
{
public:
	GameMenuItem() = default;
	GameMenuItem(std::function<void()> focusAction, std::function<void()> pressAction);
	virtual ~GameMenuItem() = default;
	GameMenuItem(const GameMenuItem&) = delete;
	GameMenuItem& operator=(const GameMenuItem&) = delete;

	/// Marks the item focused, runs onFocus, then done (the owning menu's end of busy).
	virtual void focus(std::function<void()> done);
	/// Clears the focus mark and runs onUnfocus.
	virtual void unfocus();
	/// Runs onPress.
	virtual void press();
	/// A new caption after a language change; the base shows no caption.
	virtual void updateCaption(DialogResource* caption) { (void)caption; }

	std::function<void()> onFocus;
	std::function<void()> onUnfocus;
	std::function<void()> onPress;
	/// Supplies the caption that GameMenu::refreshTexts passes on; empty for most items.
	std::function<DialogResource*()> captionSource;
	bool focused = false;
};
