/*
 * Plays the spike animation with a blood burst and lets its end finish the death. Meanwhile the
 * body still moves and follows gravity.
 */
#include "player/states/deaths/PlayerSpikeDeathStateController.h"

#include "player/animation/PlayerAnimationNames.h"

PlayerSpikeDeathStateController::PlayerSpikeDeathStateController() : PlayerDeathStateController(PlayerDeathKind::Spikes) {}

void PlayerSpikeDeathStateController::enter()
{
	bloodBurst(1.0f);
	play(PlayerAnimation::DeathSpike, false);
	finishWithAnimation();
}

void PlayerSpikeDeathStateController::exit()
{
	removeListeners();
}

void PlayerSpikeDeathStateController::handleCommand(PlayerStateCommand* command)
{
	// A command goes to interaction first; only one not handled there can bring a second death.
	if (!handleInteraction(command))
		takeSecondDeath(command);
}

void PlayerSpikeDeathStateController::step(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}
