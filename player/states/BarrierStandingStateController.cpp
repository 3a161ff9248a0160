/*
 * Holds a leaning pose while the player has ground below and something at the facing side's
 * probes, and turns commands into moves to other states. An update runs the movement first, then
 * reads the probe hits to keep, change or leave the pose. Commands search the same three probes
 * for a draggable object, which decides between grabbing, pushing or climbing it and the plain
 * action or jump.
 */
#include "player/states/BarrierStandingStateController.h"

#include "player/contracts/DraggableObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/inventory/PlayerInventory.h"
#include "player/states/MovingStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "player/states/StandingStateController.h"
#include "player/states/climbing/BarrierGrabStandingStateController.h"
#include "player/states/climbing/ObjectSideProbe.h"
#include "world/movement/BodyMovementController.h"

void BarrierStandingStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
}

int BarrierStandingStateController::wallPose(const BodyMovementController& movement)
{
	// Index 2 is the high probe. Hits on 2 and 0 together give pose 2; a hit on 0 alone gives 1.
	const BodyMovementController::ThirdHit* side = movement.facing == 1 ? movement.leftThirds : movement.rightThirds;
	if (side[2].fixture)
		return 2;
	return side[1].fixture || side[0].fixture ? 1 : 0;
}

void BarrierStandingStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement || !_player)
		return;
	// Tested before the pose, so a player who has lost both ground and wall falls instead of
	// standing.
	if (PlayerGroundTests::groundLost(*_movement))
	{
		_player->startFalling();
		return;
	}
	const int facing = _movement->facing;
	if (facing == 1 || facing == 2)
		setDirection(facing);
	const int pose = wallPose(*_movement);
	if (pose == 0)
	{
		_player->stand();
		return;
	}
	// _pose starts at 0 and pose 0 has already returned, so the first update to get here starts an
	// animation; later ones leave the loop running until the pose changes.
	if (pose != _pose)
	{
		_pose = pose;
		play(pose == 1 ? PlayerAnimation::BarrierSmall : PlayerAnimation::BarrierTall, true);
	}
}

b2Fixture* BarrierStandingStateController::searchAhead(bool climbable)
{
	// Cleared first, so that a search without a result leaves no earlier fixture for
	// getObjectFixture.
	_objectFixture = nullptr;
	if (!_movement)
		return nullptr;
	const BodyMovementController::ThirdHit* side = _movement->facing == 1 ? _movement->leftThirds : _movement->rightThirds;
	for (int third = 2; third >= 0; --third)
	{
		b2Fixture* fixture = side[third].fixture;
		DraggableObject* object = ObjectSideProbe::draggableOf(fixture);
		if (object && (climbable ? object->canClimb(fixture) : object->canGrab(fixture)))
		{
			_objectFixture = fixture;
			break;
		}
	}
	return _objectFixture;
}

void BarrierStandingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || handleInteraction(command))
		return;
	if (StandingStateController::handleInventory(_player, command))
		return;
	if (!command || !_player)
		return;
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	const int facing = _movement ? _movement->facing : 2;
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		// Leaning on into a wall keeps the player here; a box or cart that can give way moves.
		if (direction == facing)
		{
			startPushing(direction);
			break;
		}
		// Reached only when turning away: facing 1, MoveRight leaves with direction 2, at strength
		// 1.0 if the command carries no argument.
		const float* strength = static_cast<const float*>(simple->getArgument());
		_player->setState(new MovingStateController(strength ? *strength : 1.0f, direction));
		break;
	}
	case PlayerCommandId::Action:
		if (b2Fixture* fixture = searchAhead(false))
			_player->setState(new BarrierGrabStandingStateController(fixture));
		else
			_player->doAction();
		break;
	case PlayerCommandId::Jump:
		// Climbing takes precedence and skips the headroom test, which only holds back the jump.
		if (b2Fixture* climbable = searchAhead(true))
			_player->startClimbing(climbable);
		else if (!_movement || PlayerGroundTests::jumpHeadroom(*_movement))
			_player->startJump();
		break;
	case PlayerCommandId::OpenInventory:
		if (_player->inventory)
			_player->inventory->open();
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
	b2Fixture* fixture = searchAhead(false);
	DraggableObject* object = ObjectSideProbe::draggableOf(fixture);
	// The object must give way in this direction: one that can move only right ignores direction
	// 1, and the player keeps leaning.
	if (!object || !(direction == 1 ? object->canMoveLeft() : object->canMoveRight()))
		return;
	_movement->facing = direction;
	_player->startPushing(fixture);
}
