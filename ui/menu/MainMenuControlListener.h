#pragma once

#include "input/ControllerKeyEventListener.h"

class GameMenuLogic;

// The controller listener the main menu installs: it sees the back keys first but leaves them
// to the menus (it never consumes an event).
class MainMenuControlListener final : public ControllerKeyEventListener
{
public:
	explicit MainMenuControlListener(GameMenuLogic* owner);

	bool onKeyEvent(ControllerKeyEvent* event) override;
	/// Escape, pad Back or pad B was pressed; the menus act on it themselves.
	virtual void onBack() {}

	int getBackCount() const { return _backCount; }

private:
	[[maybe_unused]] GameMenuLogic* _owner; // not owned; the back key has nothing to ask of it yet
	int _backCount = 0;
};
