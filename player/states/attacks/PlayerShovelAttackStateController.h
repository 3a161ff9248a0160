#pragma once

#include "player/states/attacks/PlayerAttackStateController.h"

/// A shovel attack: two swings that chain for as long as the key is pressed inside the combo
/// window, and the other attack of the shovel taken up from the same window.
class PlayerShovelAttackStateController : public PlayerAttackStateController
{
public:
	PlayerShovelAttackStateController(const Profile& profile, int ownCommand, int otherCommand)
		: PlayerAttackStateController(profile), _ownCommand(ownCommand), _otherCommand(otherCommand)
	{
	}

	void handleCommand(PlayerStateCommand* command) override;

	bool isComboWindowOpen() const { return _comboOpen; }

protected:
	void begin() override;
	void onSwingEvent(const std::string& name) override;
	void onSwingStarted() override { _comboOpen = false; }

private:
	int _ownCommand;
	int _otherCommand;
	bool _comboOpen = false;
};
