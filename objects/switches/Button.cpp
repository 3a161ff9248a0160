/*
 * Runs a two-way push button whose state decides which skeleton animation plays. An action at rest
 * starts a one-shot push, and the end of that animation runs the matching hook and brings the rest
 * look back. Switching between the two rests is left to setState, which load also uses.
 */
#include "objects/switches/Button.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Button::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Button");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	else
		Logger::getInstance()->log("Button " + getName() + " has no skeleton Button");
	// None is the starting state, so a fresh button gets its first look here; until then a push
	// finds no rest state and returns false.
	if (_state != State::Off)
		show(State::Off, "Off", true);
	return true;
}

int Button::getType()
{
	return ObjectType::Button;
}

void Button::show(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void Button::setState(int state)
{
	if (state == static_cast<int>(State::On) && _state != State::On)
		show(State::On, "On", true);
	else if (state == static_cast<int>(State::Off) && _state != State::Off)
		show(State::Off, "Off", true);
}

bool Button::onPlayerAction()
{
	const State before = _state;
	if (_state == State::Off)
		show(State::OffPush, "OffPush", false);
	else if (_state == State::On)
		show(State::OnPush, "OnPush", false);
	return _state != before;
}

void Button::onSpineAnimationComplete()
{
	// The button goes back to the rest it was pushed in; the level switches it afterwards.
	if (_state == State::OffPush)
	{
		if (onPushedOff)
			onPushedOff();
		// A hook that calls setState(1) is overruled here: the state is then On, not Off, so Off
		// is shown again.
		if (_state != State::Off)
			show(State::Off, "Off", true);
	}
	if (_state == State::OnPush)
	{
		if (onPushedOn)
			onPushedOn();
		if (_state != State::On)
			show(State::On, "On", true);
	}
}

ObjectState* Button::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Button::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A push saved midway (0 or 3) matches neither branch of setState, so the current look stays.
	if (value.isObject() && value["State"].isInt())
		setState(value["State"].asInt());
	return true;
}
