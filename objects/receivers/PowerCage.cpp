/*
 * Runs a small state machine in which every change goes through setState, so that the state and
 * its looped animation stay paired. Items, the level's calls and load all drive it, but the hooks
 * run only from the two item methods: onPowerOn when an item goes into an unpowered cage,
 * onPowerOff when one is taken out.
 */
#include "objects/receivers/PowerCage.h"

#include "app/services/Logger.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool PowerCage::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("image18");
	if (!_skeleton)
		Logger::getInstance()->log("PowerCage " + getName() + " has no skeleton image18");
	// _state begins as Built, so the first view passes this test and starts OffPower.
	if (_state != State::NoPower)
		setState(State::NoPower);
	return true;
}

int PowerCage::getType()
{
	return ObjectType::PowerCage;
}

void PowerCage::setState(State state)
{
	_state = state;
	// Held looks the same as Powered, since only NoPower picks OffPower.
	if (_skeleton)
		_skeleton->setAnimation(0, state == State::NoPower ? "OffPower" : "OnPower", true);
}

void PowerCage::powerOn()
{
	if (_state != State::Powered)
		setState(State::Powered);
}

void PowerCage::setLocked()
{
	setState(State::Held);
}

bool PowerCage::onItemUse()
{
	if (_state == State::NoPower)
	{
		setState(State::Powered);
		if (onPowerOn)
			onPowerOn();
		return true;
	}
	const InventoryObject* item = getCurrentItem();
	// The catcher key turns Held into Powered, and from then on onItemTakeBack accepts. No hook
	// runs on this path.
	if (_state == State::Held && item && item->getItemType() == InventoryItemType::CATCHER_KEY)
	{
		powerOn();
		return true;
	}
	return false;
}

bool PowerCage::onItemTakeBack()
{
	if (_state != State::Powered)
		return false;
	setState(State::NoPower);
	if (onPowerOff)
		onPowerOff();
	return true;
}

ObjectState* PowerCage::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool PowerCage::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		powerOn();
		break;
	case 1:
		if (_state != State::NoPower)
			setState(State::NoPower);
		break;
	case 2:
		setLocked();
		break;
	default:
		break;
	}
	return true;
}
