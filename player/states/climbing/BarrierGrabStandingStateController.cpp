/*
 * Holds the player against a grabbed object and decides how the hold ends. Each update probes the
 * side the player faces, which keeps the object and the pose current or drops the hold when
 * nothing usable is found. Commands turn the hold into a push, a pull, a climb or plain standing.
 * Each way out sets _left, after which updates and commands do nothing.
 */
#include "player/states/climbing/BarrierGrabStandingStateController.h"

#include "player/contracts/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/climbing/PullingStateController.h"
#include "player/states/climbing/PushingStateController.h"
#include "world/movement/BodyMovementController.h"

BarrierGrabStandingStateController::BarrierGrabStandingStateController(b2Fixture* objectFixture)
	: _objectFixture(objectFixture)
{
}

void BarrierGrabStandingStateController::update(float dt)
{
	if (_left)
		return;
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement)
		return;
	if (!_sideProbe.probe(*_movement, _objectFixture, _movement->facing) || _sideProbe.pose() == 0)
	{
		leave(new BarrierStandingStateController());
		return;
	}
	if (DraggableObject* object = _sideProbe.object())
	{
		_object = object;
		_object->onGrabbed();
	}
	const int pose = _sideProbe.pose();
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? PlayerAnimation::GrabSmall : PlayerAnimation::GrabTall, true);
	}
}

void BarrierGrabStandingStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || !_movement || !_player || _left)
		return;
	const int facing = _movement->facing;
	DraggableObject* fixtureObject = ObjectSideProbe::draggableOf(_objectFixture);
	switch (command->getId())
	{
	case PlayerCommandId::StopAction:
		leave(new BarrierStandingStateController());
		break;
	case PlayerCommandId::MoveLeft:
		if (facing == 1)
		{
			if (fixtureObject && fixtureObject->canMoveLeft())
				leave(new PushingStateController(_objectFixture));
		}
		else if (!_movement->hitLeft)
		{
			// With facing 2 the object is on the right, so turning to 1 puts it behind the player,
			// where the pulling state looks for it.
			_movement->facing = 1;
			leave(new PullingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::MoveRight:
		if (facing == 2)
		{
			if (fixtureObject && fixtureObject->canMoveRight())
				leave(new PushingStateController(_objectFixture));
		}
		else if (!_movement->hitRight)
		{
			_movement->facing = 2;
			leave(new PullingStateController(_objectFixture));
		}
		break;
	case PlayerCommandId::Jump:
		if (_object && _object->canClimb(_objectFixture))
		{
			// startClimbing() takes the place of leave() here, so the flag is set by hand to block
			// a second exit.
			_left = true;
			_player->startClimbing(_objectFixture);
		}
		break;
	default:
		break;
	}
}

void BarrierGrabStandingStateController::leave(PlayerStateController* next)
{
	if (_left || !_player)
	{
		// leave() is handed a newly created state; one that is not passed to setState() must be
		// freed here or it leaks.
		delete next;
		return;
	}
	_left = true;
	_player->setState(next);
}
