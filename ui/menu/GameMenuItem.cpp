#include "ui/menu/GameMenuItem.h"

#include <utility>

GameMenuItem::GameMenuItem(std::function<void()> focusAction, std::function<void()> pressAction)
	: onFocus(std::move(focusAction)), onPress(std::move(pressAction))
{
}

void GameMenuItem::focus(std::function<void()> done)
{
	focused = true;
	if (onFocus)
		onFocus();
	if (done)
		done();
}

void GameMenuItem::unfocus()
{
	focused = false;
	if (onUnfocus)
		onUnfocus();
}

void GameMenuItem::press()
{
	// A copy: the action may close the menu that owns this item.
	if (std::function<void()> action = onPress)
		action();
}
