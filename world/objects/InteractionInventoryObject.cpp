/*
 * Keeps records of the inventory items an object can hold and moves items between the player and
 * that object. A use runs from useItem through the behaviour or onItemUse to applyItem, which
 * marks the record used and hides the item; takeBackItem and resetItem reverse both. The isUsed
 * flag of a record says whether the object holds the item now, and the give and spawn collectors
 * clear it as they hand items out. The _listed flag tells an object whose records came through
 * addRecord from a bare one that makes its own.
 */
#include "player/inventory/InteractionInventoryObject.h"

#include "world/properties/InteractionObjectConfig.h"
#include "player/InventoryObject.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "player/inventory/InteractionInventoryObjectBehavior.h"

#include <algorithm>

InteractionInventoryObject::InteractionInventoryObject() = default;

InteractionInventoryObject::~InteractionInventoryObject() = default;

bool InteractionInventoryObject::onItemTakeBack()
{
	return giveCondition ? giveCondition() : true;
}

bool InteractionInventoryObject::onItemUse()
{
	return acceptCondition ? acceptCondition() : true;
}

InteractionInventoryObjectsState* InteractionInventoryObject::recordOf(const InventoryObject* item) const
{
	// Compares pointers only, so the first record of an item wins if there are two.
	for (const auto& record : _records)
		if (record->item == item)
			return record.get();
	return nullptr;
}

void InteractionInventoryObject::hide(InventoryObject* item)
{
	item->setState(Hidden);
}

void InteractionInventoryObject::giveBack(InventoryObject* item)
{
	item->stopMotion();
	item->setState(InWorld);
}

bool InteractionInventoryObject::isItemApplied(const InventoryObject* item) const
{
	const InteractionInventoryObjectsState* record = recordOf(item);
	return record && record->isUsed;
}

bool InteractionInventoryObject::useItem(InventoryObject* item)
{
	if (!item)
		return false;
	InteractionInventoryObjectsState* record = recordOf(item);
	// An object built without a list takes any item; a listed one only what it may apply.
	if (record ? !record->canApply() : _listed)
		return false;
	// Set only while the question is asked, so that the answer can depend on the item; it is
	// cleared before a refusal returns as well.
	_currentItem = item;
	bool accepted = false;
	if (behaviour)
	{
		behaviour->onUse(this, item);
		// A behaviour replaces onItemUse here: any result other than kGoOn after onUse refuses the
		// item.
		accepted = behaviour->result == InteractionActionState::kGoOn;
	}
	else
		accepted = onItemUse();
	_currentItem = nullptr;
	if (!accepted)
		return false;
	applyItem(item);
	return true;
}

void InteractionInventoryObject::applyItem(InventoryObject* item)
{
	if (!item)
		return;
	InteractionInventoryObjectsState* record = recordOf(item);
	if (!record && !_listed)
	{
		// A bare object remembers what it was given so that it can hand it back.
		record = new InteractionInventoryObjectsState(InteractionInventoryObjectsState::guidOf(item), false,
		                                              InventoryActionType::All, std::string());
		record->item = item;
		// The list takes ownership of the new record. The local pointer stays good because it
		// points at the record and not at a slot of the list, and _listed stays false, so the
		// object goes on taking unknown items.
		_records.emplace_back(record);
	}
	// Stopping on a used record keeps onItemApplied from running twice for one item.
	if (!record || record->isUsed)
		return;
	record->isUsed = true;
	hide(item);
	if (onItemApplied)
		onItemApplied(item);
}

void InteractionInventoryObject::tryUseItem(InventoryObject* item)
{
	InteractionInventoryObjectsState* record = recordOf(item);
	if (!record || record->isUsed)
		return;
	record->isUsed = true;
	if (useItem(item))
		hide(item);
}

bool InteractionInventoryObject::takeBackItem(InventoryObject* item)
{
	InteractionInventoryObjectsState* record = recordOf(item);
	// An item the object does not hold may be in the ring: it must not be pulled out of it.
	if (!record || !record->isUsed)
		return false;
	// The answer may depend on which item is asked for, as with a use.
	_currentItem = item;
	const bool allowed = onItemTakeBack();
	_currentItem = nullptr;
	if (!allowed)
		return false;
	record->isUsed = false;
	giveBack(item);
	return true;
}

void InteractionInventoryObject::resetItem(InventoryObject* item)
{
	// Unlike takeBackItem, this asks nobody and does not check isUsed: a recorded item goes into
	// the world either way.
	InteractionInventoryObjectsState* record = recordOf(item);
	if (!record)
		return;
	record->isUsed = false;
	giveBack(item);
}

void InteractionInventoryObject::addRecord(InteractionInventoryObjectsState* record)
{
	if (!record)
		return;
	_records.emplace_back(record);
	// One record is enough: from here on useItem refuses items that have no record.
	_listed = true;
	if (record->isUsed && record->item)
	{
		// The object takes what the scene says it holds, moving on as for a use.
		_currentItem = record->item;
		// Only onItemUse is asked here; neither the behaviour nor onItemApplied runs for an item
		// that is already held.
		if (onItemUse())
			hide(record->item);
		_currentItem = nullptr;
	}
}

std::vector<InteractionInventoryObjectsState*> InteractionInventoryObject::getRecords() const
{
	std::vector<InteractionInventoryObjectsState*> records;
	for (const auto& record : _records)
		records.push_back(record.get());
	return records;
}

std::vector<InventoryObject*> InteractionInventoryObject::collectItemsToGive(const InteractionObjectConfig* config)
{
	// Kept after the call, because collectAcceptedItems filters by this config later.
	_currentConfig = config;
	if (behaviour)
	{
		// The behaviour's own items come first, without nulls, and kGoOn adds the held ones that
		// are not there yet: A and B from the behaviour with B and C from the records give A, B,
		// C.
		std::vector<InventoryObject*> items;
		for (InventoryObject* item : behaviour->onGive(this))
			if (item)
				items.push_back(item);
		if (behaviour->result == InteractionActionState::kGoOn)
			for (InventoryObject* item : takeBackGivenItems(config))
				if (std::find(items.begin(), items.end(), item) == items.end())
					items.push_back(item);
		return items;
	}
	if (!onItemTakeBack())
		return {};
	return takeBackGivenItems(config);
}

// Clears isUsed while collecting, so a second call does not return the same item, but leaves the
// item's state alone. An item that is not taken after all needs keepGivenItem to set the flag
// again.
std::vector<InventoryObject*> InteractionInventoryObject::takeBackGivenItems(const InteractionObjectConfig* config)
{
	std::vector<InventoryObject*> items;
	if (!config)
		return items;
	for (const auto& record : _records)
		if (record->canGet() && record->isUsed && record->item && config->findTemplate(record->itemGuid))
		{
			record->isUsed = false;
			items.push_back(record->item);
		}
	return items;
}

void InteractionInventoryObject::keepGivenItem(InventoryObject* item)
{
	if (InteractionInventoryObjectsState* record = recordOf(item))
		record->isUsed = true;
}

std::vector<InventoryObject*> InteractionInventoryObject::collectSpawnItems()
{
	std::vector<InventoryObject*> items;
	for (const auto& record : _records)
		if (record->isUsed && record->actionType == InventoryActionType::Spawn && record->item)
		{
			record->isUsed = false;
			items.push_back(record->item);
		}
	return items;
}

void InteractionInventoryObject::releaseUsedItems(float x, float y, float angle)
{
	// A listed object lets go of its held Spawn items only, a bare one of everything it holds.
	std::vector<InventoryObject*> items;
	if (_listed)
		items = collectSpawnItems();
	else
		for (const auto& record : _records)
			if (record->isUsed && record->item)
				items.push_back(record->item);
	for (InventoryObject* item : items)
	{
		// Placed before resetItem, so the item is already at its new position when its state
		// becomes InWorld.
		item->placeAt(x, y, angle);
		resetItem(item);
	}
}

// Unlike takeBackGivenItems, this does not ask for isUsed and changes no record.
std::vector<InventoryObject*> InteractionInventoryObject::collectAcceptedItems() const
{
	std::vector<InventoryObject*> items;
	if (!_currentConfig)
		return items;
	for (const auto& record : _records)
		if (record->canGet() && record->item && _currentConfig->findTemplate(record->itemGuid))
			items.push_back(record->item);
	return items;
}

