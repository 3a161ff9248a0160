#include "player/states/climbing/PushingStateController.h"

#include "objects/draggables/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/BarrierStandingStateController.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"
#include "world/queries/RaycastResult.h"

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
	RaycastResult hit;
	int group = 0;
	_movement->probeSide(_objectFixture, _movement->facing, hit, group);
	// Only what stands in the middle of the rays or higher is pushed; a lip under the lowest ray
	// is stepped against, not pushed.
	if (!hit.fixture || hit.distance > kReach || group < 1)
	{
		stop();
		return false;
	}
	WorldObject* owner = ContactFixtures::ownerOf(hit.fixture);
	if (isPushableObject(owner))
		if (auto* object = dynamic_cast<DraggableObject*>(owner))
			_object = object;
	if (_object)
	{
		if (_object->acceptsDragFixture(hit.fixture))
			_object->holdDrag();
		else
			_object->releaseDrag();
		_movement->moveSpeed = _object->getDragSpeed() * 1.1f;
	}
	const int pose = group == 1 ? 1 : 2;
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
	if (handleDamage(command) || !command || !_movement)
		return;
	switch (command->getId())
	{
	case PlayerCommandId::Action:
		_grabHeld = true;
		break;
	case PlayerCommandId::StopAction:
		_grabHeld = false;
		break;
	case PlayerCommandId::StopMoveLeft:
		if (_movement->facing == 1)
			stop();
		break;
	case PlayerCommandId::StopMoveRight:
		if (_movement->facing == 2)
			stop();
		break;
	default:
		break;
	}
}

void PushingStateController::stop()
{
	if (_left || !_player)
		return;
	_left = true;
	// Holding the object still comes with the grab state; until then the player stands at it.
	_player->setState(new BarrierStandingStateController());
}
