/*
 * Shakes the player for a set time and remembers whether the latest move command was a start or a
 * stop, which decides between walking and standing at the end.
 */
#include "player/states/ShakeStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/MovingStateController.h"
#include "world/movement/BodyMovementController.h"

ShakeStateController::ShakeStateController(float duration) : _duration(duration) {}

void ShakeStateController::enter()
{
	play(PlayerAnimation::Shake, true);
}

void ShakeStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	// A duration of 0 never reaches the timer. With 1.0 and steps of 0.4, elapsed goes 0.4, 0.8,
	// 1.2, and the third update ends the shake.
	if (_duration == 0.0f || !_player)
		return;
	_elapsed += dt;
	if (_elapsed < _duration)
		return;
	// The side of the move command is not stored: the walk goes where the movement faces, or right
	// (2) without a movement.
	if (_moveRequested)
		_player->setState(new MovingStateController(0.5f, _movement ? _movement->facing : 2));
	else
		_player->stand();
}

void ShakeStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command)
		return;
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
		_moveRequested = true;
		break;
	case PlayerCommandId::StopMoveLeft:
	case PlayerCommandId::StopMoveRight:
		_moveRequested = false;
		break;
	default:
		break;
	}
}
