/*
 * Lunges forward with a bite, then goes to lying. The animation's move events switch the push that
 * movingUpdate applies, so the reach depends on the time between them and on the bite speed. The
 * bite event only adds a sound; touches are plain throughout.
 */
#include "bosses/larva/states/BossLarvaAttackBiteStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"
#include "world/movement/BodyMovementController.h"

void BossLarvaAttackBiteStateController::enter()
{
	// The facing is not applied again: the lunge goes the way the larva already looks.
	_owner->startSound(BossLarva::Sound::AttackBiteStart);
	// Nothing here puts the old speed back; Crawl sets its own on enter.
	if (_movement)
		_movement->moveSpeed = _owner->getBiteSpeed();
	play("AttackBite", false);
	listenToBoth();
}

void BossLarvaAttackBiteStateController::update(float dt)
{
	movingUpdate(dt, _moving);
}

DamageInfo* BossLarvaAttackBiteStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaAttackBiteStateController::onComplete()
{
	fire(_owner->onBiteComplete);
	_owner->setState(new BossLarvaLieStateController());
}

void BossLarvaAttackBiteStateController::onEvent(const std::string& name)
{
	if (name == "move_start")
		_moving = true;
	else if (name == "move_stop")
		_moving = false;
	else if (name == "bite")
		_owner->startSound(BossLarva::Sound::AttackBite);
}
