/*
 * Plays one of two falling animations on the spot, chosen by the constructor's flag, and finishes
 * the death with it. The body keeps moving under gravity alignment.
 */
#include "player/states/deaths/SimpleDeathStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

SimpleDeathStateController::SimpleDeathStateController(bool fallOver)
	: PlayerDeathStateController(PlayerDeathKind::Simple), _fallOver(fallOver)
{
}

void SimpleDeathStateController::enter()
{
	play(_fallOver ? PlayerAnimation::DeathNormalBack : PlayerAnimation::DeathNormal, false);
	finishWithAnimation();
	bloodBurst(1.0f);
}

void SimpleDeathStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void SimpleDeathStateController::handleCommand(PlayerStateCommand* command)
{
	// Interaction gets the command first; a second death is tried only when it declines.
	if (!handleInteraction(command))
		takeSecondDeath(command);
}

void SimpleDeathStateController::step(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}
