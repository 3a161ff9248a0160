/*
 * Runs the standing pose of the real-world player: each update picks a pose from the ground probes
 * and hands over to the barrier or falling state when the way is blocked or the ground is gone.
 * Commands start walking, an action or a look up or down. Both paths share _subState, which
 * records the pose being played, so update changes an edge animation only when the pose changes
 * and a stop command ends only its own look.
 */
#include "player/states/StandingRealStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/ActionStateController.h"
#include "player/states/climbing/BarrierStandingRealStateController.h"
#include "player/states/FallingRealStateController.h"
#include "player/states/MovingRealStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/ObjectType.h"
#include "world/objects/WorldObject.h"

namespace
{
// True when a probe on the facing side has a fixture owned by a DraggableBox. Only the object's
// type counts; whether that fixture may be grabbed is not asked.
bool boxAhead(const BodyMovementController& movement)
{
	const BodyMovementController::ThirdHit* side = movement.facing == 1 ? movement.leftThirds : movement.rightThirds;
	for (int third = 2; third >= 0; --third)
		if (side[third].fixture)
			if (auto* owner = dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(side[third].fixture)))
				if (owner->getType() == ObjectType::DraggableBox)
					return true;
	return false;
}
} // namespace

void StandingRealStateController::enter()
{
	startIdle();
}

void StandingRealStateController::startIdle()
{
	_subState = SubState::Idle;
	play(PlayerAnimation::Stand1Real, true);
}

void StandingRealStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement || !_player)
		return;
	const int facing = _movement->facing;
	if (facing == 1 || facing == 2)
	{
		// The edge ahead is tested first, so with edges on both sides the forward pose wins.
		// Either edge also replaces a look up or down.
		if (PlayerGroundTests::edge(*_movement, facing))
		{
			if (_subState != SubState::OnEdgeForward)
			{
				_subState = SubState::OnEdgeForward;
				play(PlayerAnimation::StandOnEdgeForward, true);
			}
		}
		else if (PlayerGroundTests::edge(*_movement, PlayerGroundTests::opposite(facing)))
		{
			if (_subState != SubState::OnEdgeBack)
			{
				_subState = SubState::OnEdgeBack;
				play(PlayerAnimation::StandOnEdgeBack, true);
			}
		}
		else if (_subState != SubState::Idle && _subState != SubState::LookingUp && _subState != SubState::LookingDown)
			startIdle();
		setDirection(facing);
		// A wall shows in the hit flags and a draggable box in the side probes; either one leads
		// to the same barrier state.
		const bool wall = facing == 1 ? _movement->hitLeft : _movement->hitRight;
		if (wall || boxAhead(*_movement))
			_player->setState(new BarrierStandingRealStateController());
	}
	if (PlayerGroundTests::groundLost(*_movement))
		_player->setState(new FallingRealStateController(0, false));
}

void StandingRealStateController::handleCommand(PlayerStateCommand* command)
{
	// No damage handling: nothing hurts the player here.
	if (handleInteraction(command) || !command || !_player)
		return;
	// The cast is unchecked. The argument is read only for the move commands, which must therefore
	// carry a float or null.
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		// The wall is tested on the commanded side, not the facing one, so an obstacle ahead does
		// not block a move the other way.
		const bool wall = _movement && (direction == 1 ? _movement->hitLeft : _movement->hitRight);
		const float* strength = static_cast<const float*>(simple->getArgument());
		if (wall)
			_player->setState(new BarrierStandingRealStateController());
		else
			_player->setState(new MovingRealStateController(strength ? *strength : 0.5f, direction));
		break;
	}
	case PlayerCommandId::Action:
		_player->setState(new ActionStateController(true));
		break;
	case PlayerCommandId::LookUp:
		// A look starts only from Idle; at an edge or during the other look the command is
		// ignored.
		if (_subState == SubState::Idle)
		{
			_subState = SubState::LookingUp;
			play(PlayerAnimation::LookUp, true);
		}
		break;
	case PlayerCommandId::LookDown:
		if (_subState == SubState::Idle)
		{
			_subState = SubState::LookingDown;
			play(PlayerAnimation::LookDown, true);
		}
		break;
	case PlayerCommandId::StopLookUp:
		// If an edge pose has replaced the look, the stop command finds another sub-state and
		// leaves that pose alone.
		if (_subState == SubState::LookingUp)
			startIdle();
		break;
	case PlayerCommandId::StopLookDown:
		if (_subState == SubState::LookingDown)
			startIdle();
		break;
	default:
		break;
	}
}

PlayerStateTypeId StandingRealStateController::getStateType()
{
	if (_subState == SubState::LookingUp)
		return PlayerStateTypeId::LookingUp;
	if (_subState == SubState::LookingDown)
		return PlayerStateTypeId::LookingDown;
	// Idle and both edge poses report Other.
	return PlayerStateTypeId::Other;
}
