/*
 * Turns a damage event into the creature's reaction: death, a flinch or plain loss of life. States
 * call handleCommonEvent before their own event handling and stop when it returns true.
 */
#include "creatures/headlessfast/HeadlessFastStateController.h"

#include "creatures/common/CreatureDamage.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void HeadlessFastStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool HeadlessFastStateController::handleCommonEvent(int event, void* argument)
{
	if (event != HeadlessFastEvent::Damage)
		return false;
	auto* info = static_cast<DamageInfo*>(argument);
	// Damage that does not count is still consumed, so the calling state does not look at it.
	if (!CreatureDamage::counts(info) || !owner)
		return true;
	// Held in a local so that the lines after a state switch do not reach the creature through
	// this state.
	HeadlessFast* headless = owner;
	if (info->getType() == DamageType::ShockerDamageInfo)
	{
		headless->setLife(0.0f);
		headless->setSimpleDeathState();
		return true;
	}
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	// A blow the guard refuses by its serial ends here, with no report, sound, blood or loss of
	// life.
	if (!blow || !headless->hitGuard().accept(blow->attackSerial))
		return true;
	CreatureDamage::reportPlayerHit(headless, info, info->getDamage() >= headless->getLife());
	headless->startSound(CreatureDamage::isWeakAttack(*blow) ? SoundId::HEADLESS_FAST_TAKE_SHOVEL_DAMAGE_SOFT
	                                                         : SoundId::HEADLESS_FAST_TAKE_SHOVEL_DAMAGE_HARD);
	// Damage equal to the remaining life kills: 2 against 2 is death, 2 against 3 leaves 1.
	if (info->getDamage() >= headless->getLife())
	{
		if (headless->onDeath)
			headless->onDeath();
		if (CreatureDamage::isKnifeAttack(*blow))
		{
			headless->emitPartsAtBody();
			if (skeleton)
				skeleton->runAction(engine::FadeOut::create(0.4f));
		}
		headless->setSimpleDeathState();
		return true;
	}
	headless->emitBloodHitAtBody();
	// Other blows still cost life below, but cause no flinch.
	if (CreatureDamage::isStrongAttack(*blow) || CreatureDamage::isKnifeAttack(*blow))
	{
		// A dash is not broken off by a blow.
		if (getStateId() != HeadlessFastStateId::Dash)
			headless->setTakeDamageState();
		headless->emitBloodDeadAtBody(0.2f);
	}
	headless->setLife(headless->getLife() - info->getDamage());
	return true;
}
