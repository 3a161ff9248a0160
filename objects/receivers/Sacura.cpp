#include "objects/receivers/Sacura.h"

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

bool Sacura::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("ImageSacura");
	if (_skeleton)
	{
		_skeleton->setMix("On", "Off", 0.5f);
		_skeleton->setMix("Off", "On", 0.2f);
	}
	else
	{
		Logger::getInstance()->log("Sacura " + getName() + " has no skeleton ImageSacura");
	}
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
		_state = static_cast<State>(stateFromWord(properties["State"]));
	// A scene that already calls the tree On still gets the glowing look.
	if (_state == State::On && _skeleton)
		_skeleton->setAnimation(0, kLooks[0], true);
	setState(0);
	return true;
}

int Sacura::getType()
{
	return ObjectType::Sacura;
}

void Sacura::setState(int state)
{
	if ((state != 0 && state != 1) || state == static_cast<int>(_state))
		return;
	_state = static_cast<State>(state);
	if (_skeleton)
		_skeleton->setAnimation(0, kLooks[state], true);
}

bool Sacura::onItemTakeBack()
{
	return takeWhen(_state == State::On, [this] { setState(1); });
}

ObjectState* Sacura::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Sacura::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (value.isObject() && value["state"].isInt())
		setState(value["state"].asInt());
	return true;
}
