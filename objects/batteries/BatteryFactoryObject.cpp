/*
 * Runs a cabinet as a five-state machine in which each state has one skeleton animation. The level
 * or the player starts a movement, and the end of that animation moves Opening on to OpenedFull
 * and Closing on to Closed. Taking the battery moves OpenedFull to OpenedEmpty. All changes go
 * through setState, which keeps the animation and the state number in step, and that number is
 * also what a save holds.
 */
#include "objects/batteries/BatteryFactoryObject.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
struct Look
{
	const char* animation;
	bool loop;
};

// By state number; the closed look's name is spelled so in the skeletons.
constexpr Look kLooks[] = {
    {"Opening", false}, {"Clpsed", true}, {"Closing", false}, {"OpenedFull", false}, {"OpenedEmpty", true}};
} // namespace

bool BatteryFactoryObject::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_batteryPlace = getBodyInfo("BatteryPlace").first;
	// A missing body is only logged and init still succeeds, so callers of getMainBody must expect
	// null.
	if (!_batteryPlace)
		Logger::getInstance()->log("BatteryFactory " + getName() + " has no BatteryPlace body");
	return true;
}

bool BatteryFactoryObject::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("BatteryFactory");
	if (_skeleton)
	{
		_skeleton->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
		// Taking the battery blends the two open looks over 0.2 s instead of jumping between them.
		_skeleton->setMix("OpenedFull", "OpenedEmpty", 0.2f);
	}
	else
	{
		Logger::getInstance()->log("BatteryFactory " + getName() + " has no skeleton BatteryFactory");
	}
	return true;
}

int BatteryFactoryObject::getType()
{
	return ObjectType::BatteryFactory;
}

void BatteryFactoryObject::setState(State state)
{
	// The state number is the index into kLooks, so the table's order and the enum's values must
	// change together.
	const Look& look = kLooks[static_cast<int>(state)];
	if (_skeleton)
		_skeleton->setAnimation(0, look.animation, look.loop);
	_state = state;
}

void BatteryFactoryObject::open()
{
	setState(State::Opening);
}

void BatteryFactoryObject::setClosed()
{
	setState(State::Closed);
}

void BatteryFactoryObject::close()
{
	setState(State::Closing);
}

void BatteryFactoryObject::setOpenedFull()
{
	setState(State::OpenedFull);
}

void BatteryFactoryObject::setOpenedEmpty()
{
	setState(State::OpenedEmpty);
}

bool BatteryFactoryObject::onPlayerAction()
{
	if (_state != State::Closed)
		return false;
	open();
	// True here means the call really started the opening: open has just moved the state from
	// Closed to Opening.
	return _state != State::Closed;
}

bool BatteryFactoryObject::onItemTakeBack()
{
	return takeWhen(_state == State::OpenedFull, [this] { setOpenedEmpty(); });
}

void BatteryFactoryObject::onSpineAnimationComplete()
{
	// Spine also reports completion for OpenedFull and for every pass of a looping animation;
	// those states match neither branch and stay as they are.
	if (_state == State::Opening)
		setOpenedFull();
	else if (_state == State::Closing)
		setClosed();
}

ObjectState* BatteryFactoryObject::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool BatteryFactoryObject::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// The range check keeps the index inside the five entries of kLooks, and an equal state is
	// skipped so its animation does not restart. A cabinet saved while Opening (0) plays that
	// animation again and reaches OpenedFull through the listener.
	if (saved == static_cast<int>(_state) || saved < 0 || saved > 4)
		return true;
	setState(static_cast<State>(saved));
	return true;
}
