/*
 * Keeps one flag for whether a socket holds a battery and passes each setting of it to a linked
 * slot and to the level's hooks. Using an item, taking it back and loading a save all end in
 * setHasBattery, so slot and hooks follow each of them.
 */
#include "objects/batteries/BatteryPlace.h"

#include "objects/batteries/SlotBattery.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

int BatteryPlace::getType()
{
	return ObjectType::BatteryPlace;
}

void BatteryPlace::setHasBattery(bool hasBattery)
{
	_hasBattery = hasBattery;
	if (_slot)
		_slot->setHaveBattery(hasBattery);
	// The hook comes last, so level code that runs in it already sees the new flag and the updated
	// slot. It runs even when the value is unchanged.
	const std::function<void()>& hook = hasBattery ? onInserted : onRemoved;
	if (hook)
		hook();
}

bool BatteryPlace::onItemUse()
{
	return takeWhen(!_hasBattery, [this] { setHasBattery(true); });
}

bool BatteryPlace::onItemTakeBack()
{
	return takeWhen(_hasBattery, [this] { setHasBattery(false); });
}

ObjectState* BatteryPlace::save()
{
	Json::Value state(Json::objectValue);
	state["IsHaveBattery"] = _hasBattery;
	return new ObjectState(state, &getStateKey());
}

bool BatteryPlace::load(ObjectState* state)
{
	// No state at all leaves the socket as it is.
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A state without the flag empties the socket, so the slot and the level follow it.
	const bool saved = value.isObject() && value["IsHaveBattery"].isBool() && value["IsHaveBattery"].asBool();
	setHasBattery(saved);
	return true;
}
