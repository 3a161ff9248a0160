/*
 * Lands a punch in step with its animation. enter plays AttackSimple once, and the damage events
 * open and close the window that getDamageInfo reads. Move and attack orders are dropped
 * meanwhile, so repeated ones don't restart the punch.
 */
#include "creatures/unborn/UnbornAttackSimpleStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornDamageInfo.h"
#include "creatures/unborn/UnbornNames.h"

void UnbornAttackSimpleStateController::update(float dt)
{
	defaultUpdate(dt);
}

void UnbornAttackSimpleStateController::enter()
{
	// Still true if the last punch was cut short before damage_end.
	damageWindowOpen = false;
	play(UnbornAnimation::AttackSimple, false);
	onEvent([this](const std::string& name) {
		if (name == UnbornAnimation::DamageStartEvent)
			damageWindowOpen = true;
		else if (name == UnbornAnimation::DamageEndEvent)
			damageWindowOpen = false;
	});
	Unborn* unborn = owner;
	onCompleteOf(UnbornAnimation::AttackSimple, [unborn] { unborn->setStandingState(); });
}

void UnbornAttackSimpleStateController::exit()
{
	defaultExit();
}

void UnbornAttackSimpleStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}

DamageInfo* UnbornAttackSimpleStateController::getDamageInfo(DamageItem*)
{
	// Each call inside the window allocates a new object.
	return damageWindowOpen ? new UnbornDamageInfo() : nullptr;
}
