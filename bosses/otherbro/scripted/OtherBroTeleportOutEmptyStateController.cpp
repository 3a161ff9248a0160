/*
 * Plays the scripted reappearance once, ignoring events, and ends in the usual cut-scene stance
 * without telling the script.
 */
#include "bosses/otherbro/scripted/OtherBroTeleportOutEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyNormalStateController.h"
#include "world/movement/BodyMovementController.h"

void OtherBroTeleportOutEmptyStateController::enter()
{
	// He is turned before the animation starts, so he does not flip partway through it.
	if (_movement)
		setDirection(_movement->facing);
	play("TeleportOutEmpty", false);
	onEvent([](const std::string&) {});
	onComplete([this]() {
		// If another state took over before completion, it is not overwritten.
		if (_owner->getState() == this)
			_owner->setState(new OtherBroStandingEmptyNormalStateController());
	});
}

void OtherBroTeleportOutEmptyStateController::exit()
{
	clearListeners();
}

void OtherBroTeleportOutEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTeleportOutEmptyStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroTeleportOutEmptyStateController::getStateId() const
{
	return OtherBroStateId::TeleportOutEmpty;
}
