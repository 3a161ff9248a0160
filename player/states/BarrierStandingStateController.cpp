#include "player/states/BarrierStandingStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "objects/draggables/DraggableObject.h"
#include "player/states/ActionStateController.h"
#include "player/states/climbing/PushingStateController.h"
#include "world/contacts/ContactFixtures.h"
#include "player/states/FallingRealStateController.h"
#include "player/states/MovingRealStateController.h"
#include "player/states/MovingStateController.h"
#include "player/states/StandingRealStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "world/movement/BodyMovementController.h"

void BarrierStandingStateController::enter()
{
	play(PlayerAnimation::BarrierSmall, true);
	if (_movement)
		setDirection(_movement->facing);
}

bool BarrierStandingStateController::wallAhead() const
{
	if (!_movement)
		return false;
	const bool wall = _movement->facing == 1 ? _movement->hitLeft : _movement->hitRight;
	return wall || PlayerGroundTests::grabbableAhead(*_movement);
}

void BarrierStandingStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement || !_player)
		return;
	// The wall is probed only while pressed against it: without drive the side flags drop, so
	// the wall probes of the facing side decide.
	const BodyMovementController::ThirdHit* side = _movement->facing == 1 ? _movement->leftThirds : _movement->rightThirds;
	const bool near = side[0].fixture || side[1].fixture || side[2].fixture;
	if (PlayerGroundTests::groundLost(*_movement))
	{
		if (_real)
			_player->setState(new FallingRealStateController(0, false));
		else
			_player->startFalling();
	}
	else if (!near && !wallAhead())
		leave();
}

void BarrierStandingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || handleInteraction(command) || !command || !_player)
		return;
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	const int facing = _movement ? _movement->facing : 2;
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		// Pushing on into a wall keeps the player here; a box or cart that can give way moves.
		if (direction == facing)
		{
			if (!_real)
				startPushing(direction);
			break;
		}
		const float* strength = static_cast<const float*>(simple->getArgument());
		if (_real)
			_player->setState(new MovingRealStateController(strength ? *strength : 0.5f, direction));
		else
			_player->setState(new MovingStateController(strength ? *strength : 1.0f, direction));
		break;
	}
	case PlayerCommandId::Action:
		if (_real)
			_player->setState(new ActionStateController(true));
		else
			_player->doAction();
		break;
	default:
		break;
	}
	if (_real)
		return;
	switch (command->getId())
	{
	case PlayerCommandId::Jump:
		if (!_movement || PlayerGroundTests::jumpHeadroom(*_movement))
			_player->startJump();
		break;
	case PlayerCommandId::DodgeBack:
		_player->startDodgeBack();
		break;
	case PlayerCommandId::StrongAttack:
	case PlayerCommandId::WeakAttack:
		_player->startAttack(command->getId());
		break;
	case PlayerCommandId::Light:
		_player->raiseLight();
		break;
	default:
		break;
	}
}

void BarrierStandingStateController::startPushing(int direction)
{
	b2Fixture* fixture = _movement ? PlayerGroundTests::grabbableAhead(*_movement) : nullptr;
	auto* object = fixture ? dynamic_cast<DraggableObject*>(ContactFixtures::ownerOf(fixture)) : nullptr;
	if (!object || !object->acceptsDragFixture(fixture))
		return;
	if (direction == 1 ? object->canMoveLeft() : object->canMoveRight())
		_player->setState(new PushingStateController(fixture));
}

void BarrierStandingStateController::leave()
{
	if (_real)
		_player->setState(new StandingRealStateController());
	else
		_player->stand();
}
