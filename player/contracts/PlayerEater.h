#pragma once

#include <box2d/b2_math.h>

class Player;

/// Something that catches the player and eats it (the corpse wall): the player's death pulls the
/// body along to it.
class PlayerEater
{
public:
	/// The caught player's death begins.
	virtual void startEatingPlayer(Player* player) = 0;
	/// Where the caught player is pulled (metres, radians).
	virtual b2Transform getPlayerBoneTransform() const = 0;

protected:
	~PlayerEater() = default;
};
