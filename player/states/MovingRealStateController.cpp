/*
 * Walks the player at one fixed slow speed toward the side it faces. Each update turns the facing
 * into horizontal input, moves the body, and then leaves for standing at a wall or for falling
 * when the ground is lost. Move commands only change the side, and footstep events of the skeleton
 * play the surface sound.
 */
#include "player/states/MovingRealStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/ActionStateController.h"
#include "player/states/FallingRealStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "player/states/StandingRealStateController.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

MovingRealStateController::MovingRealStateController(float strength, int direction)
	: _strength(strength), _direction(direction)
{
}

// Takes effect once per state, because the flag never goes back to false. Turning around therefore
// neither restarts the walk loop nor sets the speed again.
void MovingRealStateController::startWalk()
{
	if (_walking)
		return;
	_walking = true;
	play(PlayerAnimation::WalkSlowReal, true);
	if (_movement && _player)
		_movement->moveSpeed = _player->getSpeeds().realWalk;
}

void MovingRealStateController::enter()
{
	if (_movement)
		_movement->facing = _direction;
	setDirection(_direction);
	startWalk();
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && _player &&
			    (event->getName() == PlayerAnimationEvent::footstepLeft ||
			     event->getName() == PlayerAnimationEvent::footstepRight))
				_player->playSurfaceSound(FootstepSoundHelper::Footstep);
		});
}

void MovingRealStateController::exit()
{
	// The footstep callback holds a raw pointer to this state and has to go with it.
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

void MovingRealStateController::update(float dt)
{
	alignToGravity(dt);
	if (!_movement || !_player)
	{
		updateMovement(dt);
		return;
	}
	// Facing 1 is left and gives -1; any other value drives right.
	_movement->horizontalInput = _movement->facing == 1 ? -1.0f : 1.0f;
	updateMovement(dt);
	// Only a wall on the facing side matters: walking left with hitRight set carries on.
	if ((_movement->facing == 1 && _movement->hitLeft) || (_movement->facing == 2 && _movement->hitRight))
		_player->setState(new StandingRealStateController());
	if (PlayerGroundTests::groundLost(*_movement))
		_player->setState(new FallingRealStateController(1, true));
}

void MovingRealStateController::handleCommand(PlayerStateCommand* command)
{
	// A command taken as damage or as an interaction goes no further.
	if (handleDamage(command) || handleInteraction(command) || !command || !_player)
		return;
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		setDirection(direction);
		if (_movement)
			_movement->facing = direction;
		startWalk();
		break;
	}
	// A release stops the walk only for the side being faced. Pressing left, then right, then
	// releasing left leaves facing at 2, so the walk to the right continues.
	case PlayerCommandId::StopMoveLeft:
		if (_movement && _movement->facing == 1)
			_player->setState(new StandingRealStateController());
		break;
	case PlayerCommandId::StopMoveRight:
		if (_movement && _movement->facing == 2)
			_player->setState(new StandingRealStateController());
		break;
	case PlayerCommandId::Action:
		_player->setState(new ActionStateController(true));
		break;
	default:
		break;
	}
}
