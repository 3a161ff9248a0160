#include "world/objects/InteractionInventoryObject.h"

#include "player/InventoryObject.h"

#include <algorithm>

bool InteractionInventoryObject::onItemTakeBack()
{
	return takeBackHook ? takeBackHook() : true;
}

bool InteractionInventoryObject::onItemUse()
{
	return itemUseHook ? itemUseHook() : true;
}

InteractionInventoryObject::Record* InteractionInventoryObject::recordOf(const InventoryObject* item)
{
	for (Record& record : _records)
		if (record.item == item)
			return &record;
	return nullptr;
}

bool InteractionInventoryObject::isItemApplied(const InventoryObject* item) const
{
	return std::any_of(_records.begin(), _records.end(),
	                   [item](const Record& record) { return record.item == item && record.used; });
}

bool InteractionInventoryObject::useItem(InventoryObject* item)
{
	if (!item || isItemApplied(item))
		return false;
	_currentItem = item;
	const bool accepted = onItemUse();
	_currentItem = nullptr;
	if (accepted)
		applyItem(item);
	return accepted;
}

void InteractionInventoryObject::applyItem(InventoryObject* item)
{
	Record* record = recordOf(item);
	if (!record)
	{
		_records.push_back(Record{item, false});
		record = &_records.back();
	}
	record->used = true;
	item->setState(Hidden);
	if (onItemApplied)
		onItemApplied(item);
}

bool InteractionInventoryObject::takeBackItem(InventoryObject* item)
{
	Record* record = recordOf(item);
	if (!record || !record->used)
		return false;
	// The answer may depend on which item is asked for, as with a use.
	_currentItem = item;
	const bool allowed = onItemTakeBack();
	_currentItem = nullptr;
	if (!allowed)
		return false;
	record->used = false;
	item->setState(InInventory);
	return true;
}

std::vector<InventoryObject*> InteractionInventoryObject::collectUsedItems(const std::vector<InventoryObject*>& items)
{
	std::vector<InventoryObject*> found;
	for (Record& record : _records)
		if (record.used && std::find(items.begin(), items.end(), record.item) != items.end())
		{
			record.used = false;
			found.push_back(record.item);
		}
	return found;
}

void InteractionInventoryObject::releaseUsedItems(float x, float y, float angle)
{
	for (Record& record : _records)
	{
		if (!record.used)
			continue;
		record.used = false;
		record.item->placeAt(x, y, angle);
		record.item->setState(InWorld);
	}
}
