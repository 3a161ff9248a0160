/*
 * Drives a battery switch as a state machine in which each state has one animation. Inserting a
 * battery, taking it back and the player's action change the state; the one-shot animations end in
 * a completion that runs the level's callback and settles the switch at rest. A load enters the
 * same turning states, so it takes the same path to the callbacks.
 */
#include "objects/switches/Switcher.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// One animation and whether it loops; setState indexes the table by state number, so its order
// must follow the enum.
struct Look
{
	const char* animation;
	bool loop;
};

// By state number.
constexpr Look kLooks[] = {{"TurningOff", false}, {"On", true},  {"Off", true},
                           {"TurningOn", false},  {"Wait", true}, {"BatteryTaken", false}};
} // namespace

bool Switcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("image2");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Switcher " + getName() + " has no skeleton image2");
		return true;
	}
	// The battery's removal cuts straight in: no mixes to or from it.
	const char* mixed[] = {"TurningOff", "On", "Off", "TurningOn", "Wait"};
	// Covers the 20 ordered pairs of different names; BatteryTaken is left out.
	for (const char* from : mixed)
		for (const char* to : mixed)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
	_skeleton->setCompleteListener([this](int, int) { onAnimationComplete(); });
	return true;
}

int Switcher::getType()
{
	return ObjectType::Switcher;
}

void Switcher::setState(State state)
{
	_state = state;
	const Look& look = kLooks[static_cast<int>(state)];
	if (_skeleton)
		_skeleton->setAnimation(0, look.animation, look.loop);
}

void Switcher::settle(State state)
{
	if (_state != state)
		setState(state);
}

bool Switcher::onItemUse()
{
	return takeWhen(_state == State::Wait, [this] { setState(State::Off); });
}

bool Switcher::onItemTakeBack()
{
	// From On the battery first plays its removal, and turnedOffCallback runs when that ends. From
	// Off there is nothing to turn off, so the switch goes straight to Wait without a callback.
	if (_state == State::On)
	{
		setState(State::BatteryTaken);
		return true;
	}
	if (_state == State::Off)
	{
		setState(State::Wait);
		return true;
	}
	return false;
}

bool Switcher::onPlayerAction()
{
	const State before = _state;
	if (_state == State::Off)
		setState(State::TurningOn);
	else if (_state == State::On)
		setState(State::TurningOff);
	return _state != before;
}

void Switcher::onAnimationComplete()
{
	// The callbacks run first and may move the switch themselves.
	if (_state == State::TurningOff)
	{
		if (turnedOffCallback)
			turnedOffCallback();
		// If the callback has already brought the switch to Off, its animation is not restarted;
		// any other state is replaced by Off.
		settle(State::Off);
	}
	if (_state == State::TurningOn)
	{
		if (turnedOnCallback)
			turnedOnCallback();
		settle(State::On);
	}
	if (_state == State::BatteryTaken)
	{
		if (turnedOffCallback)
			turnedOffCallback();
		settle(State::Wait);
	}
}

ObjectState* Switcher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Switcher::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// A loaded switch replays its last turn, so the level's callbacks run as they did.
	switch (value["State"].asInt())
	{
	case 0:
	case 2:
		// A saved 2 (Off) becomes TurningOff: its animation plays, turnedOffCallback runs, and the
		// switch settles at Off again.
		settle(State::TurningOff);
		break;
	case 1:
	case 3:
		settle(State::TurningOn);
		break;
	case 4:
		settle(State::Wait);
		break;
	// A removal saved midway (5) is not replayed; the switch keeps its present state, which is
	// Wait for a new one.
	default:
		break;
	}
	return true;
}
