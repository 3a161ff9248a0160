/*
 * Moves the player backward for the length of the dodge animation, then stands it up. Skeleton
 * events open and close the dash, and only within it does update write any input. Without a
 * skeleton the dash is on from the start and a short timer ends the dodge.
 */
#include "player/states/PlayerDodgeBackStateController.h"

#include "media/sound/BaseSound.h"
#include "player/Player.h"
#include "player/PlayerSpeeds.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/PlayerGroundTests.h"
#include "platform/skeleton/Event.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

namespace
{
// Without a skeleton to time it.
constexpr float kDodgeTime = 0.4f;
}

void PlayerDodgeBackStateController::enter()
{
	play(PlayerAnimation::DodgeJumpBack, false);
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (!event)
				return;
			const std::string& name = event->getName();
			if (name == PlayerAnimationEvent::dashStart)
				_dashing = true;
			else if (name == PlayerAnimationEvent::dashStop)
				_dashing = false;
			else if (name == PlayerAnimationEvent::landing && _player)
				_player->playSurfaceSound(FootstepSoundHelper::Landing);
		});
		_skeleton->setCompleteListener([this](int, int) {
			if (_player)
				_player->stand();
		});
	}
	else
		_dashing = true;
	if (_player)
		if (BaseSound* sound = _player->getNamedSound("PLAYER_DODGE_BACK_START"))
			sound->start();
	if (_movement)
	{
		if (_player)
			_movement->moveSpeed = _player->getSpeeds().dodgeBack;
		// Reversing the facing lets the usual rule, 1 is left, drive the body backward: a player
		// facing 1 dodges with input 1.
		_movement->facing = PlayerGroundTests::opposite(_movement->facing);
	}
}

void PlayerDodgeBackStateController::exit()
{
	removeListeners();
	// Undoes the reversal made in enter, so the facing must not be changed by anything else while
	// the state runs.
	if (_movement)
		_movement->facing = PlayerGroundTests::opposite(_movement->facing);
}

void PlayerDodgeBackStateController::update(float dt)
{
	alignToGravity(dt);
	if (_dashing && _movement)
		_movement->horizontalInput = _movement->facing == 1 ? -1.0f : 1.0f;
	updateMovement(dt);
	_elapsed += dt;
	if (!_skeleton && _elapsed >= kDodgeTime && _player)
		_player->stand();
}

// Only damage gets through; move, jump and stop commands have no effect until the dodge is over.
void PlayerDodgeBackStateController::handleCommand(PlayerStateCommand* command)
{
	handleDamage(command);
}
