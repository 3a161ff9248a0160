#pragma once

#include <box2d/b2_math.h>

#include <functional>

class Player;

/// A boss that can hold the player in its death: the moon that eats it, the larva that bites it,
/// the princess that grabs and throws it. The player's death states talk to the boss through this.
class PlayerCaptor
{
public:
	virtual ~PlayerCaptor() = default;

	/// The moon has the player in its mouth.
	virtual void onPlayerEaten(Player*) {}
	/// The princess holds the player.
	virtual void onPlayerGrabbed(Player*) {}
	/// Where the princess's hand holds the player (metres, radians); false without a hand.
	virtual bool getGrabPoint(b2Transform&) const { return false; }
	/// The larva calls it when its bite closes; an empty callback clears it.
	virtual void setBiteCallback(std::function<void()>) {}
	/// 1 left, 2 right.
	virtual int getCaptorFacing() const { return 1; }
};
