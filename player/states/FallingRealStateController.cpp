/*
 * Loops an air animation until the movement reports ground, then plays a landing and returns to
 * the real stand when that animation completes. The animation given to the constructor only picks
 * the opening loop; update chooses again from the sideways speed.
 */
#include "player/states/FallingRealStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "player/states/StandingRealStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

FallingRealStateController::FallingRealStateController(int animation, bool airDrive) : _animation(animation)
{
	_airDrive.active = airDrive;
	_airDrive.keepsSpeed = true;
}

void FallingRealStateController::enter()
{
	play(_animation == 1 ? PlayerAnimation::JumpAirForward : PlayerAnimation::JumpAirUp, true);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			// The air loop completes as well, so _landing keeps it from ending the fall in
			// mid-air.
			if (_landing && _player)
				_player->setState(new StandingRealStateController());
		});
}

void FallingRealStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void FallingRealStateController::update(float dt)
{
	alignToGravity(dt);
	_airDrive.apply(_movement);
	updateMovement(dt);
	if (!_player || !_movement)
		return;
	const bool sideways = _movement->velocity.x != 0.0f;
	// Once _landing is set this block is closed, so the landing sound and animation start once per
	// fall.
	if (!_landing && _movement->hitBelow)
	{
		_landing = true;
		_player->playSurfaceSound(FootstepSoundHelper::Landing);
		play(sideways ? PlayerAnimation::JumpLandingForward : PlayerAnimation::JumpLanding, false);
		if (!_skeleton)
			_player->setState(new StandingRealStateController());
		return;
	}
	if (!_landing)
	{
		const char* animation = sideways ? PlayerAnimation::JumpAirForward : PlayerAnimation::JumpAirUp;
		// Restarting the loop at each step would hold it at its first frame.
		if (!isPlaying(animation))
			play(animation, true);
	}
}

void FallingRealStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_player)
		return;
	_airDrive.handle(*this, *_player, _movement, command);
}
