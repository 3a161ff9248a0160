/*
 * Keeps an On/Off state and the looped animation that shows it in step. attach comes first with
 * the skeleton and start state; later changes, loads included, pass through setState.
 */
#include "objects/receivers/SacuraLook.h"

#include "world/display/SkeletonAnimationBody.h"

namespace
{
const char* const kLooks[] = {"On", "Off"};

/// The scene's "State" word: "On" 0, "Off" 1, anything else 2.
int stateFromWord(const Json::Value& word)
{
	if (word.isString() && word.asString() == "On")
		return 0;
	if (word.isString() && word.asString() == "Off")
		return 1;
	return 2;
}
} // namespace

void SacuraLook::attach(SkeletonAnimationBody* skeleton, float onToOff, float offToOn, const Json::Value& properties,
                        int startState)
{
	_skeleton = skeleton;
	if (_skeleton)
	{
		_skeleton->setMix("On", "Off", onToOff);
		_skeleton->setMix("Off", "On", offToOn);
	}
	if (properties.isObject() && properties.isMember("State"))
		_state = stateFromWord(properties["State"]);
	// setState ignores the state it is already in, so this case starts the animation itself. With
	// "On" and startState 0, _state is 0 and the call below does nothing; with "Off", _state is 1
	// and that call plays On.
	if (_state == startState && _skeleton)
		_skeleton->setAnimation(0, kLooks[startState], true);
	setState(startState);
}

void SacuraLook::setState(int state)
{
	// This range test also keeps state a valid index into kLooks.
	if ((state != 0 && state != 1) || state == _state)
		return;
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, kLooks[state], true);
}

Json::Value SacuraLook::save() const
{
	Json::Value state(Json::objectValue);
	state["state"] = _state;
	return state;
}

void SacuraLook::load(const Json::Value& value)
{
	if (value.isObject() && value["state"].isInt())
		setState(value["state"].asInt());
}
