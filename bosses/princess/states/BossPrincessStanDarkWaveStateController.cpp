/*
 * Loops the stunned pose, with no end of its own, until an event arrives. Light damage opens the
 * light stun; the other orders make her scream, get up or scream and cry.
 */
#include "bosses/princess/states/BossPrincessStanDarkWaveStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessStanDarkWaveStateController::enter()
{
	play("StanDarkwave", true);
}

void BossPrincessStanDarkWaveStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
	{
		const auto* info = static_cast<DamageInfo*>(argument);
		// Other damage is ignored, so a knife does nothing until light has moved her to the light
		// stun.
		if (info && info->getType() == DamageType::PlayerLightAuraDamageInfo)
		{
			CreatureDamage::reportPlayerHit(_owner, info);
			fire(_owner->onLightStun);
			_owner->setStanLightState();
		}
	}
	else if (event == BossPrincessEvent::ScreamSimple)
		_owner->setScreamStanState();
	else if (event == BossPrincessEvent::Walk || event == BossPrincessEvent::Run)
		_owner->setGetUpState();
	else if (event == BossPrincessEvent::ScreamCry)
		_owner->setStanScreamCryState();
}
