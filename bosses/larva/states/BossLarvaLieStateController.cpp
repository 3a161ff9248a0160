/*
 * Loops the Lie animation and turns each order it knows into a change of the owner's state. Other
 * resting, growling or slamming states come back here when they end.
 */
#include "bosses/larva/states/BossLarvaLieStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaAttackBiteStateController.h"

void BossLarvaLieStateController::enter()
{
	face();
	play("Lie", true);
}

bool BossLarvaLieStateController::handle(int code, DamageInfo* info)
{
	// Common events come first, so one taken there never reaches the switch below.
	if (handleCommonEvent(code, info))
		return true;
	switch (code)
	{
	case BossLarvaEvent::Bite:
		_owner->setState(new BossLarvaAttackBiteStateController());
		return true;
	case BossLarvaEvent::Growl:
		_owner->setGrowlState();
		return true;
	case BossLarvaEvent::Smash:
		_owner->setAttackSmashState();
		return true;
	case BossLarvaEvent::Crawl:
		_owner->setCrawlState();
		return true;
	case BossLarvaEvent::DiveDown:
		_owner->setDiveDownState();
		return true;
	// False tells the caller that the order was not taken here.
	default:
		return false;
	}
}

DamageInfo* BossLarvaLieStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}
