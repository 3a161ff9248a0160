/*
 * Moves the player along the ground in a gait picked from the strength of the move key. The gait
 * decides the looping animation, the move speed and the state type reported outside, while the
 * facing decides the direction of the input written each update. Walls, lost ground and most
 * commands end the state by handing over to another action of the player. Changing side or
 * strength keeps the same state object.
 */
#include "player/states/MovingStateController.h"

#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSkinMode.h"
#include "player/PlayerSpeeds.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/PlayerGroundTests.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <cstring>

MovingStateController::MovingStateController(float strength, int direction)
	: _strength(strength), _direction(direction)
{
}

void MovingStateController::enter()
{
	if (_movement)
		_movement->facing = _direction;
	// The facing is set first because selectGait turns the player by reading it back from the
	// movement.
	selectGait(_strength);
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (!event || !_player)
				return;
			const std::string& name = event->getName();
			if (name == PlayerAnimationEvent::footstepLeft || name == PlayerAnimationEvent::footstepRight)
				_player->playSurfaceSound(FootstepSoundHelper::Footstep);
		});
}

void MovingStateController::exit()
{
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

// Asking for the current gait again does nothing, so repeated move commands do not restart the
// loop. The first call always passes for a real gait, since the state begins with None.
void MovingStateController::setGait(Gait gait, const char* animation, float speed)
{
	if (_gait == gait)
		return;
	_gait = gait;
	play(animation, true);
	if (_movement)
		_movement->moveSpeed = speed;
}

// The knife skin runs at any strength, even 0.03. Otherwise a strength that matches none of the
// four values, such as 0.7, keeps the current gait and speed, but the turn at the end still
// happens.
void MovingStateController::selectGait(float strength)
{
	if (_player)
	{
		const PlayerSpeeds& speeds = _player->getSpeeds();
		const bool knife = _player->getSkinMode() == PlayerSkinMode::DreamKnife;
		// Exact values: the listener and the scripts send just these.
		if (knife || strength == 1.0f)
			setGait(Gait::Run, knife ? PlayerAnimation::RunKnife : PlayerAnimation::Run, speeds.run);
		else if (strength == 0.5f)
			setGait(Gait::Walk, PlayerAnimation::WalkNormal, speeds.walk);
		else if (strength == 0.05f)
			setGait(Gait::SlowWalk, PlayerAnimation::WalkSlow, speeds.slowWalk);
		else if (strength == 0.03f)
			setGait(Gait::SlowestWalk, PlayerAnimation::WalkSlow, speeds.creep);
	}
	if (_movement)
		setDirection(_movement->facing);
}

void MovingStateController::update(float dt)
{
	alignToGravity(dt);
	if (!_movement || !_player)
	{
		updateMovement(dt);
		return;
	}
	// The input is written anew before every movement step, so a turn made by a command takes
	// effect in the next update.
	_movement->horizontalInput = _movement->facing == 1 ? -1.0f : 1.0f;
	updateMovement(dt);
	// Contact on the side behind the player does not stop it.
	if ((_movement->facing == 1 && _movement->hitLeft) || (_movement->facing == 2 && _movement->hitRight))
		_player->stand();
	if (PlayerGroundTests::groundLost(*_movement))
		_player->startFallingWhileMoving();
}

void MovingStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || handleInteraction(command) || !command || !_player)
		return;
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		setDirection(direction);
		if (_movement)
			_movement->facing = direction;
		const float* strength = static_cast<const float*>(simple->getArgument());
		// A move command without a strength means full strength, which runs.
		selectGait(strength ? *strength : 1.0f);
		break;
	}
	case PlayerCommandId::StopMoveLeft:
		// Letting go of the key for the other side is ignored. This keeps the player moving when
		// the keys overlap during a turn.
		if (_movement && _movement->facing == 1)
			_player->stand();
		break;
	case PlayerCommandId::StopMoveRight:
		if (_movement && _movement->facing == 2)
			_player->stand();
		break;
	case PlayerCommandId::Jump:
		// Without enough headroom for a running jump the command is dropped and the player keeps
		// moving.
		if (!_movement || PlayerGroundTests::runningHeadroom(*_movement))
			_player->startJump();
		break;
	case PlayerCommandId::Action:
		_player->doAction();
		break;
	case PlayerCommandId::OpenInventory:
		if (_player->inventory)
			_player->inventory->open();
		// The player stops even when it has no inventory to open.
		_player->stand();
		break;
	case PlayerCommandId::StrongAttack:
	case PlayerCommandId::WeakAttack:
		// Both attacks share this branch, so the command id is passed on to tell strong from weak.
		_player->startAttack(command->getId());
		break;
	case PlayerCommandId::Light:
		_player->raiseLight();
		break;
	case PlayerCommandId::DodgeBack:
		_player->startDodgeBack();
		break;
	default:
		break;
	}
}

// Running is reported for the Run gait alone; the slower gaits, and None before enter, count as
// walking.
PlayerStateTypeId MovingStateController::getStateType()
{
	return _gait == Gait::Run ? PlayerStateTypeId::Running : PlayerStateTypeId::Walking;
}
