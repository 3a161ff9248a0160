#include "player/states/climbing/PullingStateController.h"

#include "objects/draggables/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "player/states/climbing/BarrierGrabStandingStateController.h"
#include "player/states/climbing/PushingStateController.h"
#include "world/movement/BodyMovementController.h"

PullingStateController::PullingStateController(b2Fixture* objectFixture) : _objectFixture(objectFixture) {}

void PullingStateController::enter()
{
	if (!probe() || !_movement || !_player)
		return;
	_movement->moveSpeed = _player->getSpeeds().pulling;
}

void PullingStateController::exit()
{
	if (_object)
		_object->releaseDrag();
}

bool PullingStateController::probe()
{
	if (!_movement || _left)
		return false;
	// The object is behind: look the other way from where the player walks.
	if (!_sideProbe.probe(*_movement, _objectFixture, PlayerGroundTests::opposite(_movement->facing)) ||
	    _sideProbe.pose() == 0)
	{
		letGo();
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
		_movement->moveSpeed = _object->getDragSpeed() * 0.9f;
	}
	const int pose = _sideProbe.pose();
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? PlayerAnimation::PullSmall : PlayerAnimation::PullTall, true);
	}
	return true;
}

void PullingStateController::update(float dt)
{
	if (_left)
		return;
	alignToGravity(dt);
	if (!_movement)
		return;
	const int facing = _movement->facing;
	_movement->horizontalInput = facing == 1 ? -1.0f : 1.0f;
	bool dragged = false;
	if (_object)
	{
		if (facing == 1 && _object->canMoveLeft() && !_movement->hitLeft)
		{
			_object->moveLeft();
			dragged = true;
		}
		else if (facing == 2 && _object->canMoveRight() && !_movement->hitRight)
		{
			_object->moveRight();
			dragged = true;
		}
	}
	if (!dragged)
	{
		// The object cannot follow (or the way is blocked): the pull ends standing, still facing
		// the way the player was walking.
		leave(new BarrierStandingStateController());
		return;
	}
	updateMovement(dt);
	probe();
}

void PullingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_movement || !_player || _left)
		return;
	const int facing = _movement->facing;
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
		if (facing == 2)
		{
			_movement->facing = 1;
			leave(new PushingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::MoveRight:
		if (facing == 1)
		{
			_movement->facing = 2;
			leave(new PushingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::StopMoveLeft:
		if (facing == 1)
		{
			turnBack();
			leave(new BarrierGrabStandingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::StopMoveRight:
		if (facing == 2)
		{
			turnBack();
			leave(new BarrierGrabStandingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::StopAction:
		letGo();
		break;
	case PlayerCommandId::Jump:
		if (_object && _object->canClimb(_objectFixture))
		{
			_left = true;
			_player->startClimbing();
		}
		break;
	default:
		break;
	}
}

void PullingStateController::turnBack()
{
	_movement->facing = PlayerGroundTests::opposite(_movement->facing);
	_movement->horizontalInput = _movement->facing == 1 ? -1.0f : 1.0f;
}

void PullingStateController::letGo()
{
	if (_left || !_movement)
		return;
	turnBack();
	leave(new BarrierStandingStateController());
}

void PullingStateController::leave(PlayerStateController* next)
{
	if (_left || !_player)
	{
		delete next;
		return;
	}
	_left = true;
	_player->setState(next);
}
