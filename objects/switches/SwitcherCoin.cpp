/*
 * Accepts a battery and then a coin, moving from Wait to Off to On. Item use and take-back decide
 * by the item's type, the current state and the paid flag, and their result tells whether the item
 * was accepted. All looks loop and no completion is listened for, so state changes take effect at
 * once.
 */
#include "objects/switches/SwitcherCoin.h"

#include "app/services/Logger.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool SwitcherCoin::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("image13");
	if (_skeleton)
	{
		const char* looks[] = {"On", "Off", "Wait"};
		for (const char* from : looks)
			for (const char* to : looks)
				if (from != to)
					_skeleton->setMix(from, to, 0.2f);
	}
	else
	{
		Logger::getInstance()->log("SwitcherCoin " + getName() + " has no skeleton image13");
	}
	// Only the state is set, without an animation. setOff does nothing while this holds, so the
	// first look comes from the skeleton or a later change.
	_state = State::Off;
	return true;
}

int SwitcherCoin::getType()
{
	return ObjectType::SwitcherCoin;
}

void SwitcherCoin::setState(State state, const char* animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, true);
}

void SwitcherCoin::setOn()
{
	if (_state != State::On)
		setState(State::On, "On");
}

void SwitcherCoin::setOff()
{
	if (_state != State::Off)
		setState(State::Off, "Off");
}

bool SwitcherCoin::onItemUse()
{
	const InventoryObject* item = getCurrentItem();
	// With no current item the type is None, which matches neither case, and the use is refused.
	const int type = item ? item->getItemType() : InventoryItemType::None;
	if (type == InventoryItemType::ELECTRO_BATTERY && _state == State::Wait)
	{
		setOff();
		return true;
	}
	if (type == InventoryItemType::COIN && _state == State::Off)
	{
		// The hook runs before the switch goes on, so inside it getState still gives 1 and
		// isCoinPaid is false.
		if (onCoinPaid)
			onCoinPaid();
		setOn();
		_coinPaid = true;
		return true;
	}
	return false;
}

bool SwitcherCoin::onItemTakeBack()
{
	// A paid coin locks the battery in, whatever the state.
	if (_coinPaid)
		return false;
	for (const auto& record : _records)
		if (record->isUsed && record->item && record->item->getItemType() == InventoryItemType::ELECTRO_BATTERY)
		{
			// The battery leaves only from Off; in On or Wait the request is refused and nothing
			// changes.
			if (_state != State::Off)
				return false;
			setState(State::Wait, "Wait");
			return true;
		}
	return false;
}

ObjectState* SwitcherCoin::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["CoinPaid"] = _coinPaid;
	return new ObjectState(state, &getStateKey());
}

bool SwitcherCoin::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A missing or non-boolean flag counts as unpaid. It is read before the state check, so it is
	// restored even when the state is absent.
	_coinPaid = value["CoinPaid"].isBool() && value["CoinPaid"].asBool();
	if (!value["State"].isInt())
		return true;
	switch (value["State"].asInt())
	{
	case 0:
		// Restores the look only; onCoinPaid does not run again for a coin paid before the save.
		setOn();
		break;
	case 1:
		setOff();
		break;
	case 2:
		if (_state != State::Wait)
			setState(State::Wait, "Wait");
		break;
	default:
		break;
	}
	return true;
}
