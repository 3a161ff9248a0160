/*
 * Plays the waking animation once and then switches the player to a new
 * StandingRealStateController. Until then commands are ignored, but the body keeps moving and
 * aligning to gravity.
 */
#include "player/states/scripted/PlayerHospitalWakeUpStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/states/StandingRealStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void PlayerHospitalWakeUpStateController::enter()
{
	play(PlayerAnimation::HospitalWakeUp, false);
	Player* player = _player;
	if (_skeleton && player)
		_skeleton->setCompleteListener([player](int, int) { player->setState(new StandingRealStateController()); });
	else if (player)
		player->setState(new StandingRealStateController());
	// The skeleton is turned to the facing the movement already holds, so waking does not change
	// the player's side.
	if (_movement)
		setDirection(_movement->facing);
}

void PlayerHospitalWakeUpStateController::exit()
{
	removeListeners();
}

void PlayerHospitalWakeUpStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}

void PlayerHospitalWakeUpStateController::handleCommand(PlayerStateCommand*) {}
