/*
 * Plays a lunge whose dash marks switch update between moving and the default update, and whose
 * damage marks decide when getDamageInfo returns a hit. The end of the animation is reported as a
 * DashAttack, after which the boss stands unless the hook chose another state.
 */
#include "bosses/otherbro/states/OtherBroDashStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroDamageInfo.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroDashStateController::enter()
{
	setMoveSpeed(20.0f);
	play("Dash", false);
	onEvent([this](const std::string& name) {
		if (name == "dash_start")
		{
			_movementWindow = true;
			// The first lunge is the fast one; later ones only step.
			if (_firstDashSeen)
				setMoveSpeed(5.0f);
			// Set after the check, so the first dash_start keeps the 20 from enter, while the
			// second and later ones drop to 5.
			_firstDashSeen = true;
		}
		else if (name == "dash_stop")
			_movementWindow = false;
		else if (name == "damage_start")
			_damageWindow = true;
		else if (name == "damage_stop")
			_damageWindow = false;
	});
	onComplete([this]() {
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onAttackFinished, OtherBroAttackType::DashAttack);
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroDashStateController::exit()
{
	clearListeners();
}

void OtherBroDashStateController::update(float step)
{
	if (_movementWindow)
		movingUpdate(step);
	else
		defaultUpdate(step);
}

void OtherBroDashStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

DamageInfo* OtherBroDashStateController::getDamageInfo(DamageItem*)
{
	return _damageWindow ? new OtherBroDamageInfo() : nullptr;
}

int OtherBroDashStateController::getStateId() const
{
	return OtherBroStateId::Dash;
}
