/*
 * Changes the boss's look during an animation: the change_skin mark applies skin 1, and completion
 * fires the finished hook before the return to standing. Events go to the common handler first,
 * and TeleportIn and RecoverBurst are looked at only if it did not take them.
 */
#include "bosses/otherbro/states/OtherBroTransformStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroTransformStateController::enter()
{
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_TAKE_DAMAGE_RECOVER"));
	OtherBro::restartParticles(_owner->getRecoverParticles());
	OtherBro::fire(_owner->onTransformStarted);
	// The hook just fired may have switched state; going on would put this animation and its
	// listeners over those of the new state.
	if (_owner->getState() != this)
		return;
	play("Transform", false);
	onEvent([this](const std::string& name) {
		if (name == "change_skin")
			_owner->setSkin(1);
	});
	onComplete([this]() {
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onTransformFinished);
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroTransformStateController::exit()
{
	clearListeners();
}

void OtherBroTransformStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroTransformStateController::handleEvent(int event, void* argument)
{
	// Hits still count (and may kill), but he does not stagger while changing.
	if (handleCommonEvent(event, argument))
		return;
	if (event == OtherBroEvent::TeleportIn)
		_owner->setTeleportInState();
	else if (event == OtherBroEvent::RecoverBurst)
		recoverBurst();
}

int OtherBroTransformStateController::getStateId() const
{
	return OtherBroStateId::Transform;
}
