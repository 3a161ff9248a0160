/*
 * Holds what the headless states share: taking the direction from the movement's facing, and the
 * damage event. handleCommonEvent returns true for damage even when the blow is ignored, which
 * tells the calling state to stop there, and false for other events. A falling cage kills whatever
 * its damage.
 */
#include "creatures/headless/HeadlessStateController.h"

#include "creatures/common/CreatureDamage.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessTakeDamageStateController.h"
#include "media/sound/SoundIds.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include "engine/actions/ActionInterval.h"

void HeadlessStateController::faceMovement()
{
	if (movement)
		setDirection(movement->facing);
}

bool HeadlessStateController::handleCommonEvent(int event, void* argument)
{
	if (event != HeadlessEvent::Damage)
		return false;
	auto* info = static_cast<DamageInfo*>(argument);
	if (!CreatureDamage::counts(info) || !owner)
		return true;
	if (info->getType() == DamageType::CageFallDamageInfo)
	{
		owner->playSound(SoundId::DOG_TRAP_SQUASH, true);
		owner->setSquashDeathState();
		return true;
	}
	const PlayerAttackDamageInfo* blow = CreatureDamage::playerBlow(info);
	// The guard judges a blow by its attack serial; a refused one counts as handled but costs no
	// life.
	if (!blow || !owner->hitGuard().accept(blow->attackSerial))
		return true;
	CreatureDamage::reportPlayerHit(owner, info, info->getDamage() >= owner->getLife());
	owner->startSound(CreatureDamage::isWeakAttack(*blow) ? SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_SOFT
	                                                      : SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_HARD);
	Headless* headless = owner;
	// Damage equal to the remaining life already kills: with life 3, a blow of 3 is fatal and one
	// of 2 leaves 1.
	if (info->getDamage() >= headless->getLife())
	{
		if (headless->onDeath)
			headless->onDeath();
		if (CreatureDamage::isKnifeAttack(*blow))
		{
			headless->emitPartsAtBody();
			if (skeleton)
				skeleton->runAction(engine::FadeOut::create(0.2f));
		}
		headless->setSimpleDeathState();
		return true;
	}
	headless->emitBloodHitAtBody();
	if (CreatureDamage::isStrongAttack(*blow) || CreatureDamage::isKnifeAttack(*blow))
	{
		// Flinching would replace the resurrect state, whose steps work only while it is current,
		// and so break off the ritual; the blow still costs life.
		if (getStateId() != HeadlessStateId::Resurrect)
			headless->setTakeDamageState();
		headless->emitBloodDeadAtBody(0.2f);
	}
	headless->setLife(headless->getLife() - info->getDamage());
	return true;
}
