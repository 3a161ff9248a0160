/*
 * Walks the player away from a held object while the object is moved along behind. Each update
 * checks that the object can move and the way ahead is free, moves it, then moves the player and
 * probes again for the next step. Releasing the key of the walking direction goes back to holding,
 * the opposite key turns the pull into a push, and releasing the action key lets go.
 */
#include "player/states/climbing/PullingStateController.h"

#include "app/services/PlayReport.h"
#include "player/contracts/DraggableObject.h"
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

PullingStateController::PullingStateController(b2Fixture* objectFixture) : DragStateController(objectFixture) {}

void PullingStateController::enter()
{
	if (!probe() || !_movement || !_player)
		return;
	// Replaces the pace probe() has just set from the object; the probe at the end of the first
	// update puts the object's pace back.
	_movement->moveSpeed = _player->getSpeeds().pulling;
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
	followObject(0.9f, PlayerAnimation::PullSmall, PlayerAnimation::PullTall);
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
	// Stays false without a known object too, so a pull that has found none ends at its first
	// update.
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
	noteDragged(PlayReport::kPulled);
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
			// Facing 2 has the object on the left, so turning to 1 faces it for the push.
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
			// The holding state probes on the facing side, so the player must face the object
			// first or the hold would end at its first update.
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
			_player->startClimbing(_objectFixture);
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
	// Facing flips towards the object, from 1 to 2 for example, unlike the blocked pull in
	// update(), which keeps the walking direction.
	turnBack();
	leave(new BarrierStandingStateController());
}
