/*
 * Plays the fall matching the direction, bursts blood and reports the death when the animation
 * ends. Until it is left, a strong enough kind of damage can still replace it through
 * takeSecondDeath().
 */
#include "player/states/deaths/LieDeathStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

LieDeathStateController::LieDeathStateController(bool backward)
	: PlayerDeathStateController(backward ? PlayerDeathKind::LyingBackward : PlayerDeathKind::LyingForward),
	  _backward(backward)
{
}

void LieDeathStateController::enter()
{
	play(_backward ? PlayerAnimation::DeathLieBack : PlayerAnimation::DeathLie, false);
	finishWithAnimation();
	bloodBurst(1.0f);
}

void LieDeathStateController::exit()
{
	// The listener set by finishWithAnimation() captures this state and must not outlive it.
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void LieDeathStateController::handleCommand(PlayerStateCommand* command)
{
	takeSecondDeath(command);
}

void LieDeathStateController::step(float dt)
{
	updateMovement(dt);
}
