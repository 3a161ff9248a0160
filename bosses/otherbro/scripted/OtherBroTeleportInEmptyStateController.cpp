/*
 * Plays the scripted vanishing once, ignores events and tells the script when it completes.
 */
#include "bosses/otherbro/scripted/OtherBroTeleportInEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"

void OtherBroTeleportInEmptyStateController::enter()
{
	play("TeleportInEmpty", false);
	// An empty listener: events inside this animation have no effect.
	onEvent([](const std::string&) {});
	// He stays in this state after completion until the callback or other code sets the next one.
	onComplete([this]() { OtherBro::fire(_owner->onTeleportInFinished); });
}

void OtherBroTeleportInEmptyStateController::exit()
{
	clearListeners();
}

void OtherBroTeleportInEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTeleportInEmptyStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroTeleportInEmptyStateController::getStateId() const
{
	return OtherBroStateId::TeleportInEmpty;
}
