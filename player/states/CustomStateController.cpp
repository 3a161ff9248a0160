/*
 * Forwards the state's callbacks to the functions set on it; unset ones are skipped, because
 * calling an empty std::function throws std::bad_function_call.
 */
#include "player/states/CustomStateController.h"

void CustomStateController::enter()
{
	if (onEnter)
		onEnter();
}

void CustomStateController::exit()
{
	if (onExit)
		onExit();
}

void CustomStateController::update(float dt)
{
	if (onUpdate)
		onUpdate(dt);
}

void CustomStateController::handleCommand(PlayerStateCommand* command)
{
	if (onCommand)
		onCommand(command);
}

PlayerStateTypeId CustomStateController::getStateType()
{
	return onGetStateType ? static_cast<PlayerStateTypeId>(onGetStateType()) : PlayerStateTypeId::Other;
}
