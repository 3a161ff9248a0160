#pragma once

#include "player/PlayerCaptor.h"

/// The moon's side of the player's moon-eat death. The moon's own callback of the same name
/// hides the interface's, so the call is passed on under another name.
class BossMoonPlayerCaptor : public PlayerCaptor
{
public:
	void onPlayerEaten(Player* player) final { playerEaten(player); }

protected:
	virtual void playerEaten(Player* player) = 0;
};
