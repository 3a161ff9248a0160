/*
 * Turns move and stop commands into steering for the air states. A command changes the facing, the
 * air speed and the active flag, and the owning state calls apply before each movement step to
 * turn them into input.
 */
#include "player/states/PlayerAirDrive.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateController.h"
#include "player/SimplePlayerStateCommand.h"
#include "world/movement/BodyMovementController.h"

void PlayerAirDrive::set(Player& player, BodyMovementController* movement, float strength)
{
	if (movement && !keepsSpeed)
	{
		if (strength == 0.5f)
			movement->moveSpeed = player.getSpeeds().walkAir;
		else if (strength == 1.0f)
			movement->moveSpeed = player.getSpeeds().runAir;
	}
	// Any strength other than 0 drives, so 0.05 steers at whatever move speed was there before.
	active = strength != 0.0f;
}

void PlayerAirDrive::apply(BodyMovementController* movement) const
{
	if (active && movement)
		movement->horizontalInput = movement->facing == 1 ? -1.0f : 1.0f;
}

// The command must not be null; the callers check that first.
bool PlayerAirDrive::handle(PlayerStateController& state, Player& player, BodyMovementController* movement,
                            PlayerStateCommand* command)
{
	const int id = command->getId();
	if (id == PlayerCommandId::MoveLeft || id == PlayerCommandId::MoveRight)
	{
		const int direction = id == PlayerCommandId::MoveLeft ? 1 : 2;
		state.setDirection(direction);
		if (movement)
			movement->facing = direction;
		const float* strength = static_cast<const float*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		set(player, movement, strength ? *strength : 1.0f);
		return true;
	}
	if ((id == PlayerCommandId::StopMoveLeft && movement && movement->facing == 1) ||
	    (id == PlayerCommandId::StopMoveRight && movement && movement->facing == 2))
	{
		set(player, movement, 0.0f);
		return true;
	}
	// A stop for the side not faced is still reported as handled, so the caller ignores it, but
	// the drive goes on.
	return id == PlayerCommandId::StopMoveLeft || id == PlayerCommandId::StopMoveRight;
}
