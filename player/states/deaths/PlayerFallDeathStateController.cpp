/*
 * Throws the player at a speed given by the caller, then leaves it lying and reports the death.
 * The backward flag turns the player around first and picks the matching fall and lying
 * animations. Phase 0 is the slide, where each step drives the body forward; phase 1 is the lying
 * pose, without that drive.
 */
#include "player/states/deaths/PlayerFallDeathStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

PlayerFallDeathStateController::PlayerFallDeathStateController(bool backward, float speed)
	: PlayerDeathStateController(PlayerDeathKind::Thrown), _backward(backward), _speed(speed)
{
}

void PlayerFallDeathStateController::enter()
{
	if (_movement)
		_movement->moveSpeed = _speed;
	if (_backward)
		turnAround();
	bloodBurst(1.0f);
	_phase = 0;
	play(_backward ? PlayerAnimation::FallBack : PlayerAnimation::Fall, false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onAnimationEnd(); });
	else
		schedule(1.0f, [this]() { onAnimationEnd(); });
}

void PlayerFallDeathStateController::onAnimationEnd()
{
	// Both animations end here, so the phase tells them apart: 0 starts the lying pose, 1 finishes
	// the death.
	if (_phase != 0)
	{
		finishDeath();
		return;
	}
	_phase = 1;
	play(_backward ? PlayerAnimation::DeathLieBack : PlayerAnimation::DeathLie, false);
	if (!_skeleton)
		schedule(1.0f, [this]() { onAnimationEnd(); });
}

void PlayerFallDeathStateController::exit()
{
	removeListeners();
}

void PlayerFallDeathStateController::handleCommand(PlayerStateCommand*) {}

void PlayerFallDeathStateController::step(float dt)
{
	alignToGravity(dt);
	if (_phase == 0)
		driveForward();
	updateMovement(dt);
}
