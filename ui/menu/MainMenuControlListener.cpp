/*
 * Counts presses of Escape, pad Back and pad B and calls onBack for each, returning false in every
 * case so the event stays unconsumed.
 */
#include "ui/menu/MainMenuControlListener.h"

#include "input/ControllerKeyEvent.h"

MainMenuControlListener::MainMenuControlListener(GameMenuLogic* owner)
	: _owner(owner)
{
	_enabled = true;
	_priority = 0;
}

bool MainMenuControlListener::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != KEY_STATE_PRESSED)
		return false;
	const int key = event->getKeyCode();
	if (key == GK_ESCAPE || key == GK_PAD_BACK || key == GK_PAD_B)
	{
		++_backCount;
		onBack();
	}
	return false;
}
