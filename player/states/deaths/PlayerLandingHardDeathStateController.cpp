/*
 * Plays the hard landing, then the lying pose, and reports the death 3.5 seconds after that pose
 * begins. Without a skeleton the landing is skipped and the pose starts at once.
 */
#include "player/states/deaths/PlayerLandingHardDeathStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

PlayerLandingHardDeathStateController::PlayerLandingHardDeathStateController()
	: PlayerDeathStateController(PlayerDeathKind::LandingHard)
{
}

void PlayerLandingHardDeathStateController::enter()
{
	if (_player)
		_player->playSoundOnBody(_mainBody, "PLAYER_LANDING_HARD", true);
	bloodBurst(1.0f);
	auto landed = [this]() {
		play(PlayerAnimation::DeathLie, false);
		schedule(3.5f, [this]() { finishDeath(); });
		// Left in place, the listener would run this again when the lying pose completes. Clearing
		// comes last because it can destroy the lambda that is running.
		if (_skeleton)
			_skeleton->setCompleteListener(nullptr);
	};
	if (_skeleton)
		_skeleton->setCompleteListener([landed](int, int) { landed(); });
	play(PlayerAnimation::LandingHard, false);
	if (!_skeleton)
		landed();
}

void PlayerLandingHardDeathStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void PlayerLandingHardDeathStateController::handleCommand(PlayerStateCommand*) {}

void PlayerLandingHardDeathStateController::step(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}
