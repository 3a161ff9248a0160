/*
 * Drives the lunge from the events of its own animation. enter plays AttackJump once, the events
 * switch two flags, update hands moving to the walking step and getDamageInfo reads
 * damageWindowOpen. When the animation completes, the unborn stands again.
 */
#include "creatures/unborn/UnbornAttackJumpStateController.h"

#include "creatures/unborn/Unborn.h"
#include "creatures/unborn/UnbornJumpDamageInfo.h"
#include "creatures/unborn/UnbornNames.h"
#include "world/movement/BodyMovementController.h"

void UnbornAttackJumpStateController::update(float dt)
{
	gatedWalkingUpdate(dt, moving);
}

void UnbornAttackJumpStateController::enter()
{
	// The controller is reused, and a lunge cut short between a start and an end event leaves its
	// flags true.
	damageWindowOpen = false;
	moving = false;
	if (movement)
		movement->moveSpeed = 12.5f;
	play(UnbornAnimation::AttackJump, false);
	onEvent([this](const std::string& name) {
		if (name == UnbornAnimation::DamageStartEvent)
			damageWindowOpen = true;
		else if (name == UnbornAnimation::DamageEndEvent)
			damageWindowOpen = false;
		else if (name == UnbornAnimation::MoveStartEvent)
			moving = true;
		else if (name == UnbornAnimation::MoveEndEvent)
			moving = false;
	});
	Unborn* unborn = owner;
	onCompleteOf(UnbornAnimation::AttackJump, [unborn] { unborn->setStandingState(); });
}

void UnbornAttackJumpStateController::exit()
{
	defaultExit();
}

void UnbornAttackJumpStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}

DamageInfo* UnbornAttackJumpStateController::getDamageInfo(DamageItem*)
{
	return damageWindowOpen ? new UnbornJumpDamageInfo() : nullptr;
}
