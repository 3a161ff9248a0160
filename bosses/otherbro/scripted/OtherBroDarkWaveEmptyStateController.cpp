/*
 * Plays the scripted dark wave: an aura gathers until the animation's wave_start event stops it
 * and starts the explosion sound, and on completion the script is told before he returns to the
 * unarmed stance. Events sent to him meanwhile are dropped, hits included.
 */
#include "bosses/otherbro/scripted/OtherBroDarkWaveEmptyStateController.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"

void OtherBroDarkWaveEmptyStateController::enter()
{
	OtherBro::restartParticles(_owner->getDarkWaveAura());
	play("DarkWaveEmpty", false);
	onEvent([this](const std::string& name) {
		if (name == "wave_start")
		{
			OtherBro::stopParticles(_owner->getDarkWaveAura());
			OtherBro::startSound(_owner->getBossSound("OTHER_BRO_DARK_WAVE_EXPLOSION"));
		}
	});
	OtherBro::startSound(_owner->getBossSound("OTHER_BRO_DARK_WAVE"));
	onComplete([this]() {
		// Taken before the callback, which may put another state in place; the check below then
		// leaves that state alone.
		OtherBro* owner = _owner;
		OtherBro::fire(owner->onDarkWaveFinished);
		if (owner->getState() == this)
			owner->setState(new OtherBroStandingEmptyStateController());
	});
}

void OtherBroDarkWaveEmptyStateController::exit()
{
	// The wave sound plays out; only the gathering darkness stops.
	clearListeners();
	// Needed when he is interrupted before wave_start, with the aura still running.
	OtherBro::stopParticles(_owner->getDarkWaveAura());
}

void OtherBroDarkWaveEmptyStateController::update(float step)
{
	defaultUpdate(step);
}

void OtherBroDarkWaveEmptyStateController::handleEvent(int event, void* argument)
{
	(void)event;
	(void)argument;
}

int OtherBroDarkWaveEmptyStateController::getStateId() const
{
	return OtherBroStateId::DarkWaveEmpty;
}
