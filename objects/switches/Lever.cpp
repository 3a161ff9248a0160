/*
 * Moves a lever between two rest states through one-shot throw animations. A throw starts from the
 * player or from a direct turnOn or turnOff call, plays its sound and runs the started hook; the
 * skeleton's completion then sets the rest state and runs the finished hook. The main body found
 * in init carries the sound and the rumble, so init has to come before createView.
 */
#include "objects/switches/Lever.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Lever::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("Lever " + getName() + " has no MainBody");
	return true;
}

bool Lever::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Lever");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("Lever " + getName() + " has no skeleton Lever");
	if (_mainBody)
		_turnOnRumble = createVibrationOnBody(_mainBody, 0.4f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	return true;
}

int Lever::getType()
{
	return ObjectType::Lever;
}

void Lever::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Lever::setOff()
{
	setState(State::Off, "Off", true);
}

void Lever::setOn()
{
	setState(State::On, "On", true);
}

void Lever::turnOn()
{
	if (_state != State::Off)
		return;
	// The state changes before the hook runs, so a hook that calls turnOn again is stopped by the
	// check above and starts no second throw.
	setState(State::TurningOn, "TurnOn", false);
	if (_mainBody)
		playSoundOnBody(_mainBody, SoundId::LEVER, true);
	if (onTurnOnStarted)
		onTurnOnStarted();
	if (_turnOnRumble)
		_turnOnRumble->start();
}

void Lever::turnOff()
{
	if (_state != State::On)
		return;
	setState(State::TurningOff, "TurnOff", false);
	if (_mainBody)
		playSoundOnBody(_mainBody, SoundId::LEVER, true);
	if (onTurnOffStarted)
		onTurnOffStarted();
}

bool Lever::onPlayerAction()
{
	const State before = _state;
	if (_state == State::Off)
		turnOn();
	else if (_state == State::On)
		turnOff();
	return _state != before;
}

void Lever::onSpineAnimationComplete()
{
	// The rest state is set before its hook, so onTurnedOn may call turnOff at once and pass its
	// On check. The else keeps that new throw from being ended by the same completion.
	if (_state == State::TurningOn)
	{
		setOn();
		if (onTurnedOn)
			onTurnedOn();
	}
	else if (_state == State::TurningOff)
	{
		setOff();
		if (onTurnedOff)
			onTurnedOff();
	}
}

ObjectState* Lever::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Lever::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// A matching state returns early, so a looping animation is not restarted.
	if (saved == static_cast<int>(_state))
		return true;
	// Rest states are set directly, without sound, rumble or hooks. A throw saved midway (0 or 2)
	// fits neither branch and leaves the lever as it is.
	if (saved == static_cast<int>(State::Off))
		setOff();
	else if (saved == static_cast<int>(State::On))
		setOn();
	return true;
}
