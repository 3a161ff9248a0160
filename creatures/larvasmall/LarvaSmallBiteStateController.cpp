/*
 * Plays the bite once and lies down afterwards. The animation's attack_start and attack_end events
 * open and close the time in which getDamageInfo answers with damage.
 */
#include "creatures/larvasmall/LarvaSmallBiteStateController.h"

#include "creatures/larvasmall/LarvaSmall.h"
#include "creatures/larvasmall/LarvaSmallDamageInfo.h"

void LarvaSmallBiteStateController::enter()
{
	play("AttackBite", false);
	LarvaSmallBiteStateController* self = this;
	onEvent([self](const std::string& name) {
		if (name == "attack_start")
			self->biteActive = true;
		else if (name == "attack_end")
			self->biteActive = false;
	});
	LarvaSmall* larva = owner;
	onComplete([larva] { larva->setLieState(); });
}

DamageInfo* LarvaSmallBiteStateController::getDamageInfo(DamageItem*)
{
	// Outside that time the null means touching the larva does no bite damage.
	return biteActive ? new LarvaSmallDamageInfo() : nullptr;
}
