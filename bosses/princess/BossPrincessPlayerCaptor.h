#pragma once

#include "player/PlayerCaptor.h"

/// The princess's side of the player's grab. Her own callback of the same name hides the
/// interface's, so the call is passed on under another name.
class BossPrincessPlayerCaptor : public PlayerCaptor
{
public:
	void onPlayerGrabbed(Player* player) final { playerGrabbed(player); }

protected:
	virtual void playerGrabbed(Player* player) = 0;
};
