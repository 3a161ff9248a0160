/*
 * Runs a hard landing through three phases: Landing and GettingUp end when their animation
 * completes, Lying ends on a key. Both endings go through onComplete, reached from the skeleton's
 * listener or, without a skeleton, from update.
 */
#include "player/states/PlayerLandingHardStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/sound/FootstepSoundHelper.h"
#include "world/display/SkeletonAnimationBody.h"

void PlayerLandingHardStateController::enter()
{
	if (_player)
		_player->playSurfaceSound(FootstepSoundHelper::HardLanding);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
	_phase = Phase::Landing;
	play(PlayerAnimation::LandingHard, false);
}

void PlayerLandingHardStateController::exit()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void PlayerLandingHardStateController::onComplete()
{
	// A completion reported while Lying matches neither branch, so the lying animation can repeat
	// without moving the phase on.
	if (_phase == Phase::Landing)
	{
		_phase = Phase::Lying;
		play(PlayerAnimation::LieHard, true);
	}
	else if (_phase == Phase::GettingUp && _player)
		_player->stand();
}

void PlayerLandingHardStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	// With no skeleton no completion arrives, so the next update ends Landing or GettingUp at
	// once. Lying is left out because it waits for a key.
	if (!_skeleton && _phase != Phase::Lying)
		onComplete();
}

void PlayerLandingHardStateController::handleCommand(PlayerStateCommand* command)
{
	// Not even damage reaches a player flat on the ground after a hard landing.
	if (!command || _phase != Phase::Lying)
		return;
	if (command->getId() == PlayerCommandId::Jump || command->getId() == PlayerCommandId::LookUp)
	{
		_phase = Phase::GettingUp;
		play(PlayerAnimation::GetUpHard, false);
	}
}
