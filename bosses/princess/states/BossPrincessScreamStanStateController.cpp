/*
 * Screams once from the ground and falls back to the dark wave stun. The player's light cuts the
 * scream short and moves her to the light stun, the state in which the knife can wound her.
 */
#include "bosses/princess/states/BossPrincessScreamStanStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessScreamStanStateController::enter()
{
	play("ScreamStan", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessScreamStanStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
	{
		const auto* info = static_cast<DamageInfo*>(argument);
		// Other kinds of damage, and a null argument, are ignored.
		if (info && info->getType() == DamageType::PlayerLightAuraDamageInfo)
		{
			CreatureDamage::reportPlayerHit(_owner, info);
			fire(_owner->onLightStun);
			_owner->setStanLightState();
		}
	}
	else if (event == BossPrincessEvent::ScreamCry)
		_owner->setStanLightState();
}

void BossPrincessScreamStanStateController::onComplete()
{
	// A scream cut short by light or by a ScreamCry event leaves without this callback.
	fire(_owner->onScreamStanFinished);
	_owner->setStanDarkWaveState();
}

void BossPrincessScreamStanStateController::onEvent(const std::string& name)
{
	if (name == "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE")
	{
		fire(_owner->onScreamStanScream);
	}
}
