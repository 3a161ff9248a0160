/*
 * Counts up to three batteries as a state machine that moves one step for each item put in or
 * taken out. Every step goes through enter, which changes the animation, starts the rumble and
 * tells the level through a hook. Until createView sets the state to Empty it is None, and items
 * are refused both ways.
 */
#include "objects/batteries/ElectroStation.h"

#include "app/services/Logger.h"
#include "media/vibration/ControllerVibration.h"
#include "world/properties/InteractionObjectConfig.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <algorithm>

bool ElectroStation::createView()
{
	DefaultWorldObject::createView();
	if (b2Body* body = getMainBody())
		_rumble = createVibrationOnBody(body, 0.6f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	_skeleton = findSkeletonAnimation("ElectroStation");
	if (!_skeleton)
		Logger::getInstance()->log("ElectroStation " + getName() + " has no skeleton ElectroStation");
	// Set directly rather than through enter, so building the view neither rumbles nor runs a
	// hook.
	_state = State::Empty;
	if (_skeleton)
		_skeleton->setAnimation(0, "Battery0", true);
	return true;
}

int ElectroStation::getType()
{
	return ObjectType::ElectroStation;
}

// Translates the saved state number into a count, since the two differ: Empty is stored as 1 but
// counts 0, and TwoBatteries is stored as 3 but counts 2.
int ElectroStation::getBatteryCount() const
{
	switch (_state)
	{
	case State::Empty:
		return 0;
	case State::OneBattery:
		return 1;
	case State::TwoBatteries:
		return 2;
	case State::Full:
		return 3;
	default:
		return -1;
	}
}

void ElectroStation::enter(State state)
{
	if (_state == state)
		return;
	// The state must be stored before the animation is chosen, because getBatteryCount reads it.
	// None must not be passed in: its count of -1 is no index into the table.
	_state = state;
	static const char* const kAnimations[] = {"Battery0", "Battery1", "Battery2", "Battery3"};
	if (_skeleton)
		_skeleton->setAnimation(0, kAnimations[getBatteryCount()], true);
	if (_rumble)
		_rumble->start();
	// Only reaching Full runs onCharged. Taking a battery from a full station runs onChanged,
	// which is how the level learns that the charge is gone.
	const std::function<void()>& hook = state == State::Full ? onCharged : onChanged;
	if (hook)
		hook();
}

bool ElectroStation::onItemUse()
{
	switch (_state)
	{
	case State::Empty:
		enter(State::OneBattery);
		return true;
	case State::OneBattery:
		enter(State::TwoBatteries);
		return true;
	case State::TwoBatteries:
		enter(State::Full);
		return true;
	default:
		return false;
	}
}

bool ElectroStation::onItemTakeBack()
{
	switch (_state)
	{
	case State::OneBattery:
		enter(State::Empty);
		return true;
	case State::TwoBatteries:
		enter(State::OneBattery);
		return true;
	case State::Full:
		enter(State::TwoBatteries);
		return true;
	default:
		return false;
	}
}

std::vector<InventoryObject*> ElectroStation::takeBackGivenItems(const InteractionObjectConfig* config)
{
	if (!config)
		return {};
	// The first used record whose item fits the config is marked unused and returned alone, so the
	// remaining batteries stay recorded for later calls.
	for (const auto& record : _records)
		if (record->canGet() && record->isUsed && record->item && config->findTemplate(record->itemGuid))
		{
			record->isUsed = false;
			return {record->item};
		}
	return {};
}

ObjectState* ElectroStation::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool ElectroStation::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// Loading goes through enter, so a saved 2 (Full) shows Battery3, rumbles and runs onCharged,
	// while a saved 1 (Empty) on a fresh view does nothing.
	if (saved >= 0 && saved <= 3)
		enter(static_cast<State>(saved));
	return true;
}
