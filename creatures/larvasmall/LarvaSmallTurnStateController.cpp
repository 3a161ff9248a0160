/*
 * Plays the turning animation once; its "turn" event, not its end, flips the facing and sends the
 * larva to its lie state.
 */
#include "creatures/larvasmall/LarvaSmallTurnStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void LarvaSmallTurnStateController::enter()
{
	play("Turning", false);
	LarvaSmall* larva = owner;
	BodyMovementController* move = movement;
	onEvent([larva, move](const std::string& name) {
		if (name != "turn")
			return;
		// 3 - facing swaps the sides, 1 to 2 and 2 to 1; other values stay.
		if (move && (move->facing == 1 || move->facing == 2))
			move->facing = 3 - move->facing;
		larva->setLieState();
	});
}

void LarvaSmallTurnStateController::exit()
{
	if (skeleton)
		skeleton->setEventListener(nullptr);
}
