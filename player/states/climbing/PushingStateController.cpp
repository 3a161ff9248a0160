/*
 * Walks the player against a movable object and shifts that object along. Entering looks for the
 * object and takes the pushing pace; an update then sets the input toward the object, tells the
 * object to move, moves the player and probes again from the new place. The state ends through
 * leave() or startClimbing(), and _left keeps later calls from acting once it has handed over.
 */
#include "player/states/climbing/PushingStateController.h"

#include "app/services/PlayReport.h"
#include "player/contracts/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/climbing/BarrierGrabStandingStateController.h"
#include "player/states/climbing/PullingStateController.h"
#include "world/movement/BodyMovementController.h"

PushingStateController::PushingStateController(b2Fixture* objectFixture) : DragStateController(objectFixture) {}

void PushingStateController::enter()
{
	// A failed probe may already have handed over to another state, so the pace is left alone.
	if (!probe() || !_movement || !_player)
		return;
	_movement->moveSpeed = _player->getSpeeds().pushing;
}

bool PushingStateController::probe()
{
	if (!_movement || _left)
		return false;
	if (!_sideProbe.probe(*_movement, _objectFixture, _movement->facing))
	{
		leave(new BarrierStandingStateController());
		return false;
	}
	// Nothing at either height to lean on: stand at the barrier instead.
	if (_sideProbe.pose() == 0)
	{
		leave(new BarrierStandingStateController());
		return false;
	}
	followObject(1.1f, PlayerAnimation::PushForwardSmall, PlayerAnimation::PushForwardTall);
	return true;
}

void PushingStateController::update(float dt)
{
	if (_left)
		return;
	alignToGravity(dt);
	if (!_movement)
		return;
	const int facing = _movement->facing;
	_movement->horizontalInput = facing == 1 ? -1.0f : 1.0f;
	if (_object)
	{
		const bool canMove = facing == 1 ? _object->canMoveLeft() : _object->canMoveRight();
		if (!canMove)
		{
			// The object is blocked on this side, so the push ends before either the object or the
			// player is moved.
			stop();
			return;
		}
		if (facing == 1)
			_object->moveLeft();
		else
			_object->moveRight();
		noteDragged(PlayReport::kPushed);
	}
	updateMovement(dt);
	probe();
}

void PushingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_movement || _left)
		return;
	const int facing = _movement->facing;
	switch (command->getId())
	{
	case PlayerCommandId::Action:
		_grabHeld = true;
		break;
	case PlayerCommandId::StopAction:
		_grabHeld = false;
		break;
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		// Turning round with the object held walks it back the other way.
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		if (direction != facing && _grabHeld)
		{
			// Facing left (1), a MoveRight gives direction 2: facing becomes 2 and pulling takes
			// over. Without the grab held, the key has no effect here.
			_movement->facing = direction;
			leave(new PullingStateController(_objectFixture));
		}
		break;
	}
	case PlayerCommandId::StopMoveLeft:
		// Only letting go of the key for the pushed direction ends the push; facing 1, a released
		// right key changes nothing.
		if (facing == 1)
			stop();
		break;
	case PlayerCommandId::StopMoveRight:
		if (facing == 2)
			stop();
		break;
	case PlayerCommandId::Jump:
		if (_object && _object->canClimb(_objectFixture) && _player)
		{
			// Set before the climb starts, so that a later update or command finds this state
			// already left.
			_left = true;
			_player->startClimbing(_objectFixture);
		}
		break;
	default:
		break;
	}
}

void PushingStateController::stop()
{
	if (_grabHeld)
		leave(new BarrierGrabStandingStateController(_objectFixture));
	else
		leave(new BarrierStandingStateController());
}
