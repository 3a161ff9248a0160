/*
 * Shared ground for the dog's states: the default update sets the body upright and steps its
 * movement, and helpers walk, turn and spray blood. States that can be hurt pass their events to
 * handleCommonEvent first; it consumes Damage, choosing between a flinch and a kind of death, and
 * returns false for other events so that the state can act on them.
 */
#include "creatures/dog/DogStateController.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogMovingStateController.h"
#include "creatures/dog/DogSimpleDeathStateController.h"
#include "creatures/dog/DogSplashDeathStateController.h"
#include "creatures/dog/DogSquashDeathStateController.h"
#include "creatures/dog/DogTakeDamageStateController.h"
#include "creatures/dog/DogTurnStateController.h"
#include "creatures/common/CreatureBehaviours.h"
#include "creatures/common/CreatureDamage.h"
#include "creatures/common/CreatureEffects.h"
#include "media/sound/BaseSound.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

void DogStateController::update(float dt)
{
	alignBodyToGravity(dt);
	stepMovement(dt);
}

void DogStateController::alignBodyToGravity(float)
{
	CreatureBehaviours::alignUpright(body);
}

void DogStateController::stepMovement(float dt)
{
	if (movement)
		movement->update(dt);
}

bool DogStateController::handleCommonEvent(int event, void* argument)
{
	// The event number decides what the argument points to, a DamageInfo here but a float pace for
	// moves, so this test must come before the cast.
	if (event != DogEvent::Damage)
		return false;
	auto* info = static_cast<DamageInfo*>(argument);
	if (!owner || !CreatureDamage::counts(info))
		return true;
	const float damage = info->getDamage();
	const int type = info->getType();
	if (type == DamageType::TrapDamageInfo || type == DamageType::CageFallDamageInfo)
	{
		owner->playSound("DOG_TRAP_SQUASH", true);
		if (owner->onDeath)
			owner->onDeath();
		owner->setState(new DogSquashDeathStateController());
		return true;
	}
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	if (!blow || !owner->getHitGuard().accept())
		return true;
	// Whether the blow kills is worked out before life drops: with life 3 and a blow of 2, testing
	// afterwards would compare 2 with 1 and report a kill.
	CreatureDamage::reportPlayerHit(owner, info, damage >= owner->getLife());
	if (BaseSound* sound = owner->getShovelDamageSound())
		sound->start();
	if (damage < owner->getLife())
	{
		owner->setLife(owner->getLife() - damage);
		// A second accepted blow during the flinch still costs life but does not restart the
		// flinch.
		if (getStateId() != DogStateId::TakeDamage)
			owner->setState(new DogTakeDamageStateController());
		return true;
	}
	if (owner->onDeath)
		owner->onDeath();
	owner->setLife(0.0f);
	if (CreatureDamage::isKnifeAttack(*blow))
	{
		CreatureEffects::emitAtBodyUnfiltered(owner->partsParticles, body, 1.0f);
		owner->setState(new DogSplashDeathStateController());
	}
	else
		owner->setState(new DogSimpleDeathStateController());
	return true;
}

void DogStateController::walkingStep(float dt)
{
	alignBodyToGravity(dt);
	if (movement)
	{
		// The input must be set before the step below; a facing other than 1 or 2 leaves the last
		// input as it was.
		if (movement->facing == 1)
			movement->horizontalInput = -1.0f;
		else if (movement->facing == 2)
			movement->horizontalInput = 1.0f;
	}
	stepMovement(dt);
}

void DogStateController::moveOrTurn(int event, void* argument)
{
	const int side = event == DogEvent::MoveLeft ? 1 : 2;
	if (facing() == side)
	{
		const float pace = argument ? *static_cast<float*>(argument) : 0.0f;
		owner->setState(new DogMovingStateController(side, pace));
	}
	else
		owner->setState(new DogTurnStateController());
}

void DogStateController::bloodAtHit(bool withFilter)
{
	if (!owner)
		return;
	if (withFilter)
		CreatureEffects::emitAtBody(owner->bloodHitParticles, body, 1.0f);
	else
		CreatureEffects::emitAtBodyUnfiltered(owner->bloodHitParticles, body, 1.0f);
}

int DogStateController::facing() const
{
	// 0 matches neither side, so without a movement controller moveOrTurn chooses the turn.
	return movement ? movement->facing : 0;
}
