/*
 * Plays the jump once and passes two moments to the script: the portal_jump event within the
 * animation and its completion.
 */
#include "bosses/otherbro/scripted/OtherBroJumpPortalStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"

void OtherBroJumpPortalStateController::enter()
{
	play("Jump", false);
	onEvent([this](const std::string& name) {
		if (name == "portal_jump")
			OtherBro::fire(_owner->onPortalJump);
	});
	// No next state is set here, so he stays in this one until the callback or other code moves
	// him on.
	onComplete([this]() { OtherBro::fire(_owner->onJumpPortalFinished); });
}

void OtherBroJumpPortalStateController::exit()
{
	clearListeners();
}

void OtherBroJumpPortalStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroJumpPortalStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroJumpPortalStateController::getStateId() const
{
	return OtherBroStateId::JumpPortal;
}
