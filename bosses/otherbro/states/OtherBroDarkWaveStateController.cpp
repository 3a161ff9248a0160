/*
 * Runs an attack with two separate damage windows. An aura and a sound build up first; the
 * wave_start mark swaps the aura for an explosion sound and opens the wave, while damage_start and
 * damage_stop govern ordinary hits. Completion fires the dark wave hook, then the general attack
 * hook, and goes to standing if this is still the current state.
 */
#include "bosses/otherbro/states/OtherBroDarkWaveStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroDamageInfo.h"
#include "bosses/otherbro/OtherBroDarkWaveDamageInfo.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "world/damage/DamageItem.h"
#include "world/damage/DamageSimpleItem.h"

void OtherBroDarkWaveStateController::enter()
{
	OtherBro::restartParticles(_owner->getDarkWaveAura());
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_DARK_WAVE"));
	play("DarkWave", false);
	onEvent([this](const std::string& name) {
		if (name == "wave_start")
		{
			OtherBro::stopParticles(_owner->getDarkWaveAura());
			OtherBro::startSound(_owner->getBossSound("OTHER_BRO_DARK_WAVE_EXPLOSION"));
			_waveActive = true;
		}
		else if (name == "wave_stop")
			_waveActive = false;
		else if (name == "damage_start")
			_damageWindow = true;
		else if (name == "damage_stop")
			_damageWindow = false;
	});
	onComplete([this]() {
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onDarkWaveFinished);
		OtherBro::fire(owner->onAttackFinished, OtherBroAttackType::DarkWaveAttack);
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingStateController());
	});
}

void OtherBroDarkWaveStateController::exit()
{
	clearListeners();
	// An interruption before wave_start finds the aura still running, so it is stopped here as
	// well as at the mark.
	OtherBro::stopSound(_owner->getBossSound("OTHER_BRO_DARK_WAVE"));
	OtherBro::stopParticles(_owner->getDarkWaveAura());
}

void OtherBroDarkWaveStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroDarkWaveStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

DamageInfo* OtherBroDarkWaveStateController::getDamageInfo(DamageItem* item)
{
	// The wave takes precedence, but only for items of the simple kind; another kind, or a null
	// item, gets the ordinary info if that window is open.
	if (_waveActive && item && item->getKind() == DamageSimpleItem::kKind)
	{
		auto* info = new OtherBroDarkWaveDamageInfo();
		info->damage = 1.0f;
		return info;
	}
	return _damageWindow ? new OtherBroDamageInfo() : nullptr;
}

int OtherBroDarkWaveStateController::getStateId() const
{
	return OtherBroStateId::DarkWave;
}
