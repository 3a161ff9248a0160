/*
 * Switches a skeleton between an on and an off loop, either at once or through a turning animation
 * that plays once. Every change passes through enter, which sets the state, the animation and the
 * caller's hook; the complete listener then carries a finished turn on to On or Off. createView
 * finds out whether turning animations exist, so it must run before turnOn, turnOff or load.
 */
#include "objects/scenery/DefaultSpineObject.h"

#include "app/services/Logger.h"
#include "media/soundplaces/SoundCommand.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool DefaultSpineObject::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("DefaultSpineObjectSpine");
	if (_skeleton)
	{
		if (const auto& data = _skeleton->getSkeletonData())
			for (const auto& animation : data->getAnimations())
				if (animation->getName() == "TurningOff" || animation->getName() == "TurningOn")
				{
					// One of the two names is enough to send both turns through their animations.
					_hasTurningAnimations = true;
					break;
				}
		if (_hasTurningAnimations)
		{
			_skeleton->setMix("TurningOff", "Off", 0.2f);
			_skeleton->setMix("On", "TurningOff", 0.2f);
			_skeleton->setMix("Off", "TurningOn", 0.2f);
			_skeleton->setMix("TurningOn", "On", 0.2f);
		}
		_skeleton->setMix("On", "Off", 0.2f);
		_skeleton->setMix("Off", "On", 0.2f);
		// The On and Off loops report completion too, but only a turning state leads on to
		// another.
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::TurningOn)
				setOn();
			else if (_state == State::TurningOff)
				setOff();
		});
	}
	else
	{
		Logger::getInstance()->log("DefaultSpineObject " + getName() + " has no skeleton DefaultSpineObjectSpine");
	}
	_onSound = playSoundCommand("SPINE_OBJECT_ON");
	_offSound = playSoundCommand("SPINE_OBJECT_OFF");
	_turnedOnSound = playSoundCommand("SPINE_OBJECT_TURNED_ON");
	_turnedOffSound = playSoundCommand("SPINE_OBJECT_TURNED_OFF");
	// Comes after the sounds are fetched, because it plays the off sound; an onOff hook already
	// set is called as well.
	setOff();
	return true;
}

int DefaultSpineObject::getType()
{
	return ObjectType::DefaultSpineObject;
}

void DefaultSpineObject::enter(State state, const char* animation, bool loop, const std::function<void()>& hook)
{
	// State and pose change before the hook runs, so a hook that asks for the state gets the new
	// one.
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
	if (hook)
		hook();
}

void DefaultSpineObject::setOn()
{
	enter(State::On, "On", true, onOn);
	// The opposite sound stops first, so the two are not heard together.
	if (_offSound)
		_offSound->stop();
	if (_onSound)
		_onSound->play();
}

void DefaultSpineObject::setOff()
{
	enter(State::Off, "Off", true, onOff);
	if (_onSound)
		_onSound->stop();
	if (_offSound)
		_offSound->play();
}

void DefaultSpineObject::turnOn()
{
	if (!_hasTurningAnimations)
	{
		setOn();
		return;
	}
	// The off sound is left running through the turn; setOn stops it when the animation ends.
	enter(State::TurningOn, "TurningOn", false, onTurningOn);
	if (_turnedOnSound)
		_turnedOnSound->play();
}

void DefaultSpineObject::turnOff()
{
	if (!_hasTurningAnimations)
	{
		setOff();
		return;
	}
	enter(State::TurningOff, "TurningOff", false, onTurningOff);
	if (_turnedOffSound)
		_turnedOffSound->play();
}

ObjectState* DefaultSpineObject::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool DefaultSpineObject::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// The saved state is entered by the ordinary methods, so hooks and sounds fire again. A saved
	// 2 plays TurningOn from its start and ends in On, or goes straight to On without turning
	// animations. Unknown numbers change nothing.
	switch (value["State"].asInt())
	{
	case 0:
		setOn();
		break;
	case 1:
		setOff();
		break;
	case 2:
		turnOn();
		break;
	case 3:
		turnOff();
		break;
	default:
		break;
	}
	return true;
}
