/*
 * Plays the jaws-first burst and ends under the ground. The roar event opens the bite window and
 * the bite event ends it, so what a touch does depends on how far the animation has got. Neither
 * flag is reset, so one state object gives one window.
 */
#include "bosses/larva/states/BossLarvaAttackBiteDiveStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaBiteDiveDamageInfo.h"
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"

void BossLarvaAttackBiteDiveStateController::enter()
{
	face();
	play("AttackBiteDive", false);
	fire(_owner->onBiteDiveStart);
	listenToBoth();
}

DamageInfo* BossLarvaAttackBiteDiveStateController::getDamageInfo(DamageItem* item)
{
	b2Body* part = touchingBody(item);
	const int facing = _owner->getFacing();
	const bool jaws = part && (part == _owner->getPart(facing, BossLarva::TopMaxilla) ||
	                           part == _owner->getPart(facing, BossLarva::BottomMaxilla));
	// Only the two jaws on the side the larva faces can carry the player off; other touches stay
	// plain.
	if (_biteWindow && !_bitten && jaws)
		return new BossLarvaBiteDiveDamageInfo(_owner);
	return plainDamage();
}

void BossLarvaAttackBiteDiveStateController::onComplete()
{
	fire(_owner->onBiteDiveComplete);
	_owner->setState(new BossLarvaUnderGroundStateController());
}

void BossLarvaAttackBiteDiveStateController::onEvent(const std::string& name)
{
	if (name == "dive_bite_roar")
	{
		_owner->startSound(BossLarva::Sound::DiveDown);
		_owner->startSound(BossLarva::Sound::AttackDive);
		_biteWindow = true;
		fire(_owner->onBiteDiveRoar);
	}
	else if (name == "bite")
	{
		// Set before bite(), so a touch judged from then on is plain.
		_bitten = true;
		_owner->startSound(BossLarva::Sound::AttackBite);
		// The jaws close on whoever rides in them.
		_owner->bite();
		fire(_owner->onBiteDiveBite);
	}
}
