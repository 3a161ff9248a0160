/*
 * Plays one of four attack animations and lets marks in it open and close two windows: one in
 * which getDamageInfo hands out damage, and one in which update moves the boss instead of running
 * the default update. On completion it reports the attack kind and returns to standing, unless
 * another state has taken over.
 */
#include "bosses/otherbro/states/OtherBroAttackStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroDamageInfo.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"

void OtherBroAttackStateController::enter()
{
	static const char* const kAnimations[] = {"Attack1", "Attack2", "Attack3", "Attack4"};
	// A kind outside 0 to 3 starts no animation, which keeps the array index in range.
	if (_kind >= 0 && _kind <= 3)
		play(kAnimations[_kind], false);
	setMoveSpeed(5.0f);
	onEvent([this](const std::string& name) {
		if (name == "damage_start")
			_damageWindow = true;
		else if (name == "damage_stop")
			_damageWindow = false;
		else if (name == "dash_start")
			_movementWindow = true;
		else if (name == "dash_stop")
			_movementWindow = false;
	});
	onComplete([this]() {
		// The owner is kept in a local because the hook may replace this state; the check after it
		// then reads no member.
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onAttackFinished, static_cast<OtherBroAttackType>(_kind));
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroAttackStateController::exit()
{
	clearListeners();
}

void OtherBroAttackStateController::update(float step)
{
	if (_movementWindow)
		movingUpdate(step);
	else
		defaultUpdate(step);
}

void OtherBroAttackStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

DamageInfo* OtherBroAttackStateController::getDamageInfo(DamageItem*)
{
	return _damageWindow ? new OtherBroDamageInfo() : nullptr;
}

int OtherBroAttackStateController::getStateId() const
{
	return OtherBroStateId::Attack;
}
