#pragma once

class BodyMovementController;
class Player;
class PlayerStateCommand;
class PlayerStateController;

/// The steering the air states share: a move key turns the player and drives it at the air
/// speed of the key's strength; releasing the key of the facing side lets go.
class PlayerAirDrive final
{
public:
	/// Strength 0.5 walks through the air, 1.0 runs, 0 lets go; others keep the speed.
	void set(Player& player, BodyMovementController* movement, float strength);
	/// Before the movement update: the drive toward the facing side while it holds.
	void apply(BodyMovementController* movement) const;
	/// Move and stop commands; true when the command was one of them.
	bool handle(PlayerStateController& state, Player& player, BodyMovementController* movement,
	            PlayerStateCommand* command);

	bool active = false;
	/// The Real mode has no air speeds: its drive keeps the walking speed the fall began with,
	/// where the dream's would throw the hero off a bed at a run.
	bool keepsSpeed = false;
};
