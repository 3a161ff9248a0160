/*
 * Flips a switch between on and off through a one-shot turning animation, with sound and vibration
 * at the start of a turn and a hook at its end. The player's action and a load both go through
 * turnOn and turnOff, and the skeleton's completion settles the state. The active flag is only
 * stored and saved here; it does not gate the turning.
 */
#include "objects/switches/PowerSwitcher.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool PowerSwitcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("PowerSwitcher");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	else
		Logger::getInstance()->log("PowerSwitcher " + getName() + " has no skeleton PowerSwitcher");
	_sparkParticles = findParticles("SparkParticlesImage");
	if (engine::Node* node = getMainNode())
		_vibration = createVibrationOnNode(node, 0.5f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int PowerSwitcher::getType()
{
	return ObjectType::PowerSwitcher;
}

void PowerSwitcher::setState(State state, const char* animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, false);
}

void PowerSwitcher::startTurning()
{
	if (_vibration)
		_vibration->start();
	playSound(SoundId::SWITCHER_ON_OFF, true);
}

// Does not look at the current state: a call while already on plays the whole turn again. The
// check for a switch at rest is in onPlayerAction.
void PowerSwitcher::turnOn()
{
	setState(State::TurningOn, "TurnOn");
	startTurning();
	// Sparks and their sound run once per object. The flag is not part of the save, so a load that
	// turns a new object on shows them again.
	if (_sparksPlayed)
		return;
	_sparksPlayed = true;
	playSound(SoundId::ELECTRIC_SPARCLES, true);
	if (_sparkParticles)
		_sparkParticles->resetSystem();
}

void PowerSwitcher::turnOff()
{
	setState(State::TurningOff, "TurnOff");
	startTurning();
}

void PowerSwitcher::setOn()
{
	setState(State::On, "On");
}

void PowerSwitcher::setOff()
{
	setState(State::Off, "Off");
}

bool PowerSwitcher::onPlayerAction()
{
	const State before = _state;
	if (_state == State::Off)
		turnOn();
	else if (_state == State::On)
		turnOff();
	return _state != before;
}

void PowerSwitcher::onAnimationComplete()
{
	// A completion in On or Off matches neither branch, so the one-shot rest animations set below
	// cause no further hook when they end.
	if (_state == State::TurningOff)
	{
		setOff();
		if (onTurnedOff)
			onTurnedOff();
	}
	else if (_state == State::TurningOn)
	{
		setOn();
		if (onTurnedOn)
			onTurnedOn();
	}
}

ObjectState* PowerSwitcher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["isActive"] = _isActive;
	return new ObjectState(state, &getStateKey());
}

bool PowerSwitcher::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["State"].isInt())
	{
		// A load plays the turn again, so the level's hooks of the turn's end run as they did.
		const int saved = value["State"].asInt();
		// Rest and turn are treated alike: a saved 0 (On) or 2 (TurningOn) both start TurningOn,
		// and the completion then sets On and runs onTurnedOn.
		if (saved == 0 || saved == 2)
			turnOn();
		else if (saved == 1 || saved == 3)
			turnOff();
	}
	// Read apart from the state, so either key may be absent without losing the other.
	if (value["isActive"].isBool())
		_isActive = value["isActive"].asBool();
	return true;
}
