/*
 * Moves a grave from roots through the laying of flowers to flowers, and later through the boss's
 * appearance to broken. The two transitions are one-shot animations that the complete listener
 * carries on to the next lasting state. Starting and saved states both go through applyState.
 */
#include "objects/receivers/FloverGrave.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <map>
#include <string>

namespace
{
const std::map<std::string, int> kGraveStartStates = {{"ROOTS", 0}, {"PUT_FLOVERS", 1}, {"FLOVERS", 2}};
}

bool FloverGrave::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties["State"].isString())
	{
		const auto found = kGraveStartStates.find(properties["State"].asString());
		// Unknown text falls back to 0, the roots, the same as having no property.
		_startState = found == kGraveStartStates.end() ? 0 : found->second;
	}
	return true;
}

bool FloverGrave::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("FloverGrave");
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::PutFlovers)
				setFlovers();
			else if (_state == State::BossApperrs)
				setBroken();
		});
	else
		Logger::getInstance()->log("FloverGrave " + getName() + " has no skeleton FloverGrave");
	// With a start of "FLOVERS" this already calls onFlovers, if the hook is set by then;
	// "PUT_FLOVERS" plays the laying first.
	applyState(_startState);
	return true;
}

int FloverGrave::getType()
{
	return ObjectType::FloverGrave;
}

void FloverGrave::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void FloverGrave::applyState(int state)
{
	switch (state)
	{
	case 0:
		setRoots();
		break;
	case 1:
		setPutFlovers();
		break;
	case 2:
		setFlovers();
		break;
	case 4:
		setBroken();
		break;
	// State 3, the boss's appearance, also ends up here: a grave saved during it keeps its present
	// state, and the scene is not replayed.
	default:
		break;
	}
}

void FloverGrave::setRoots()
{
	setState(State::Roots, "Roots", true);
}

void FloverGrave::setPutFlovers()
{
	setState(State::PutFlovers, "PutFlovers", false);
}

void FloverGrave::setFlovers()
{
	setState(State::Flovers, "Flovers", true);
	// Fires on every way into this state, loading included. The state is set first, so a hook that
	// calls bossAppears() is not overwritten.
	if (onFlovers)
		onFlovers();
}

void FloverGrave::bossAppears()
{
	setState(State::BossApperrs, "BossApperrs", false);
}

void FloverGrave::setBroken()
{
	setState(State::Broken, "Broken", true);
}

bool FloverGrave::onItemUse()
{
	// Anything but bare roots refuses the item, which keeps flowers from being laid twice or on a
	// broken grave.
	if (_state != State::Roots)
		return false;
	setPutFlovers();
	return true;
}

ObjectState* FloverGrave::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool FloverGrave::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing or non-integer number is read as 0 and puts the grave back to roots.
	applyState(value["State"].isInt() ? value["State"].asInt() : 0);
	return true;
}
