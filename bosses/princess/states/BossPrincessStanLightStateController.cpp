/*
 * Loops the lit stun and waits for a knife hit or an order to scream or get up. A hit costs one
 * life whatever its damage and sends her to the death state or the human transformation.
 */
#include "bosses/princess/states/BossPrincessStanLightStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessStanLightStateController::enter()
{
	play("StanLight", true);
	listenToEvents();
}

void BossPrincessStanLightStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		knifeHit(static_cast<DamageInfo*>(argument));
	else if (event == BossPrincessEvent::ScreamSimple)
		_owner->setScreamStanState();
	else if (event == BossPrincessEvent::Walk || event == BossPrincessEvent::Run)
		_owner->setGetUpState();
	else if (event == BossPrincessEvent::ScreamCry)
		_owner->setStanScreamCryState();
}

void BossPrincessStanLightStateController::onEvent(const std::string& name)
{
	if (name == "cry")
	{
		_owner->startSound(BossPrincess::Sound::Cry);
	}
}

void BossPrincessStanLightStateController::knifeHit(DamageInfo* info)
{
	if (!info || info->getType() != DamageType::PlayerAttackDamageInfo || !(info->getDamage() > 0.0f))
		return;
	const float life = _owner->getLife();
	const float max = _owner->getMaxLife();
	CreatureDamage::reportPlayerHit(_owner, info, life <= 1.0f);
	_owner->emitHitParticles();
	_owner->startSound(BossPrincess::Sound::KnifeDamage);
	const float twoThirds = (max * 2.0f) / 3.0f;
	const float oneThird = max / 3.0f;
	// True when this hit takes life from above a third mark down to it or below. With a maximum of
	// 6 the marks are 4 and 2, so hits at life 5 and at life 3 fire it.
	if ((life > twoThirds && twoThirds >= life - 1.0f) || (life > oneThird && oneThird >= life - 1.0f))
		_owner->fireLifeThreshold();
	if (life <= 1.0f)
	{
		fire(_owner->onKilled);
		_owner->setDeathState();
		// Keeps a killing hit from also starting the human transformation.
		return;
	}
	_owner->setLife(life - 1.0f);
	fire(_owner->onStunnedHit);
	_owner->setHumanTransformationState();
}
