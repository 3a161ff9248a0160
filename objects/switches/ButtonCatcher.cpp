#include "objects/switches/ButtonCatcher.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool ButtonCatcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Button");
	// Off, but the level or a load shows the first look.
	_state = State::Off;
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("ButtonCatcher " + getName() + " has no skeleton Button");
	return true;
}

int ButtonCatcher::getType()
{
	return ObjectType::ButtonCatcher;
}

void ButtonCatcher::show(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void ButtonCatcher::setOff()
{
	show(State::Off, "Off", true);
}

void ButtonCatcher::setOffPush()
{
	// Looped in the skeletons, but the push still ends at its first completion.
	show(State::OffPush, "OffPush", true);
}

void ButtonCatcher::setOn()
{
	show(State::On, "On", true);
}

void ButtonCatcher::setOnPush()
{
	show(State::OnPush, "OnPush", false);
}

bool ButtonCatcher::onPlayerAction()
{
	// The level may set the button back at once from its hook: a push is a use all the same.
	if (_state == State::Off)
	{
		setOffPush();
		if (onPushedOff)
			onPushedOff(this);
		return true;
	}
	if (_state == State::On)
	{
		setOnPush();
		if (onPushedOn)
			onPushedOn(this);
		return true;
	}
	return false;
}

void ButtonCatcher::onSpineAnimationComplete()
{
	if (_state == State::OffPush)
		setOff();
	if (_state == State::OnPush)
		setOn();
}

ObjectState* ButtonCatcher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool ButtonCatcher::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		setOff();
		break;
	case 1:
		setOffPush();
		break;
	case 2:
		setOn();
		break;
	case 3:
		setOnPush();
		break;
	default:
		break;
	}
	return true;
}
