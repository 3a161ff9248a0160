/*
 * Plays the turn once, flips the facing at the animation's event and ends in waiting.
 */
#include "creatures/spider/SpiderTurnStateController.h"

#include "creatures/spider/Spider.h"
#include "world/movement/BodyMovementController.h"

void SpiderTurnStateController::enter()
{
	play("Turn", false);
	// The facing flips halfway through, at the animation's own event.
	onEvent([this](const std::string& name) {
		if (name != "Turn" || !movement)
			return;
		// 1 becomes 2 and any other value becomes 1; the skeleton is then mirrored to match.
		movement->facing = movement->facing == 1 ? 2 : 1;
		setDirection(movement->facing);
	});
	Spider* spider = owner;
	onComplete([spider] { spider->setWaitingState(); });
}

int SpiderTurnStateController::getStateId() const
{
	return SpiderStateId::Turn;
}
