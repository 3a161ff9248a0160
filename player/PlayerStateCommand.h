#pragma once

/// A request to the player's current state (move, jump, look at, damage, ...).
class PlayerStateCommand
{
public:
	virtual ~PlayerStateCommand() = default;
	/// One of the `PlayerCommandId` values.
	virtual int getId() const = 0;
};
