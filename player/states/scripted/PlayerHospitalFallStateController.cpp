/*
 * Plays the hospital fall once and fires onHospitalFallFinished on its completion, which leaves
 * the next step to whoever set that hook. Commands are ignored, while the body keeps moving and
 * aligning to gravity.
 */
#include "player/states/scripted/PlayerHospitalFallStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

void PlayerHospitalFallStateController::enter()
{
	play(PlayerAnimation::HospitalFall, false);
	Player* player = _player;
	if (_skeleton && player)
		_skeleton->setCompleteListener([player](int, int) { player->fireHook(Player::onHospitalFallFinished); });
}

void PlayerHospitalFallStateController::exit()
{
	removeListeners();
}

void PlayerHospitalFallStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}

void PlayerHospitalFallStateController::handleCommand(PlayerStateCommand*) {}
