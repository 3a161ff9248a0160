#include "player/states/climbing/PushingStateController.h"

#include "objects/draggables/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/climbing/BarrierGrabStandingStateController.h"
#include "player/states/climbing/PullingStateController.h"
#include "world/movement/BodyMovementController.h"

PushingStateController::PushingStateController(b2Fixture* objectFixture) : _objectFixture(objectFixture) {}

void PushingStateController::enter()
{
	if (!probe() || !_movement || !_player)
		return;
	_movement->moveSpeed = _player->getSpeeds().pushing;
}

void PushingStateController::exit()
{
	if (_object)
		_object->releaseDrag();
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
	if (DraggableObject* object = _sideProbe.object())
		_object = object;
	if (_object)
	{
		if (_object->acceptsDragFixture(_sideProbe.fixture()))
			_object->holdDrag();
		else
			_object->releaseDrag();
		_movement->moveSpeed = _object->getDragSpeed() * 1.1f;
	}
	const int pose = _sideProbe.pose();
	if (pose == 0)
	{
		leave(new BarrierStandingStateController());
		return false;
	}
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? PlayerAnimation::PushForwardSmall : PlayerAnimation::PushForwardTall, true);
	}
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
			stop();
			return;
		}
		if (facing == 1)
			_object->moveLeft();
		else
			_object->moveRight();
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
			_movement->facing = direction;
			leave(new PullingStateController(_objectFixture));
		}
		break;
	}
	case PlayerCommandId::StopMoveLeft:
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
			_left = true;
			_player->startClimbing();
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

void PushingStateController::leave(PlayerStateController* next)
{
	if (_left || !_player)
	{
		delete next;
		return;
	}
	_left = true;
	_player->setState(next);
}
