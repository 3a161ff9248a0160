#include "objects/receivers/SacuraStone.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectState.h"
#include "world/objects/ObjectType.h"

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

bool SacuraStone::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("ImageSacuraStone");
	if (_skeleton)
	{
		_skeleton->setMix("On", "Off", 0.2f);
		_skeleton->setMix("Off", "On", 0.5f);
	}
	else
	{
		Logger::getInstance()->log("SacuraStone " + getName() + " has no skeleton ImageSacuraStone");
	}
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
		_state = static_cast<State>(stateFromWord(properties["State"]));
	// A scene that already calls the stone Off still gets the dark look.
	if (_state == State::Off && _skeleton)
		_skeleton->setAnimation(0, kLooks[1], true);
	setState(1);
	return true;
}

int SacuraStone::getType()
{
	return ObjectType::SacuraStone;
}

void SacuraStone::setState(int state)
{
	if ((state != 0 && state != 1) || state == static_cast<int>(_state))
		return;
	_state = static_cast<State>(state);
	if (_skeleton)
		_skeleton->setAnimation(0, kLooks[state], true);
}

bool SacuraStone::onItemUse()
{
	return takeWhen(_state == State::Off, [this] {
		setState(0);
		if (onLit)
			onLit();
	});
}

ObjectState* SacuraStone::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool SacuraStone::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (value.isObject() && value["state"].isInt())
		setState(value["state"].asInt());
	return true;
}
