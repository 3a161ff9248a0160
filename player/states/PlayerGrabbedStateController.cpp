/*
 * Plays the held pose in the direction the movement faces, then just keeps gravity alignment and
 * movement going; nothing here switches to another state.
 */
#include "player/states/PlayerGrabbedStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/movement/BodyMovementController.h"

void PlayerGrabbedStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	play(PlayerAnimation::Grabbed, true);
}

void PlayerGrabbedStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}
