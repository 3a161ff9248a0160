/*
 * Starts the change by taking over the movement controller's facing and playing one animation,
 * then keeps gravity alignment and movement running each update. Leaving the state removes the
 * listeners set on entry.
 */
#include "player/states/scripted/PlayerToPrincessStateController.h"

#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void PlayerToPrincessStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	play(PlayerAnimation::ToPrincess, false);
	// Whatever an earlier state listened for must not run during the change.
	if (_skeleton)
	{
		_skeleton->setEventListener([](int, const skeleton::Event*) {});
		_skeleton->setCompleteListener([](int, int) {});
	}
}

void PlayerToPrincessStateController::exit()
{
	removeListeners();
}

void PlayerToPrincessStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}

// Commands are dropped here, so none can interrupt the change.
void PlayerToPrincessStateController::handleCommand(PlayerStateCommand*) {}
