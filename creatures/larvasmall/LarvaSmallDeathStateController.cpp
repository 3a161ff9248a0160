#include "creatures/larvasmall/LarvaSmallDeathStateController.h"

#include "creatures/common/CreatureEffects.h"
#include "creatures/larvasmall/LarvaSmall.h"

void LarvaSmallDeathStateController::enter()
{
	// A death already over (one a load brings back) has nothing more to show: the larva is put away.
	if (finished)
		return;
	if (byLight)
	{
		owner->startSound(LarvaSmall::LightDamage);
		CreatureEffects::emitAtBodyUnfiltered(owner->fryParticles, body, 1.0f);
	}
	owner->startSound(LarvaSmall::DeathScream);
	play("Death", false);
	LarvaSmall* larva = owner;
	LarvaSmallDeathStateController* self = this;
	onComplete([larva, self] {
		larva->setEnabled(false);
		self->finished = true;
	});
}
