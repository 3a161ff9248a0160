/*
 * Bursts blood, plays the backward death and lets the body fall until the movement controller
 * reports ground below. Landing switches the body off, while the end of the animation, not the
 * landing, reports the death.
 */
#include "player/states/deaths/PlayerDeadlyCeilingDeathStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

PlayerDeadlyCeilingDeathStateController::PlayerDeadlyCeilingDeathStateController()
	: PlayerDeathStateController(PlayerDeathKind::DeadlyCeiling)
{
}

void PlayerDeadlyCeilingDeathStateController::enter()
{
	bloodBurst(1.0f);
	play(PlayerAnimation::DeathNormalBack, false);
	if (_skeleton)
		_skeleton->setEventListener([](int, const skeleton::Event*) {});
	finishWithAnimation();
}

void PlayerDeadlyCeilingDeathStateController::exit()
{
	// The listener from finishWithAnimation() captures this state and must go with it.
	removeListeners();
}

void PlayerDeadlyCeilingDeathStateController::handleCommand(PlayerStateCommand*) {}

void PlayerDeadlyCeilingDeathStateController::step(float dt)
{
	alignToGravity(dt);
	// The body drops until it lands, then stays there.
	if (_movement && _movement->hitBelow)
		deactivateBody();
	else
		updateMovement(dt);
}
