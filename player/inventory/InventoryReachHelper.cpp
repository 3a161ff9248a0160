/*
 * Moves inventory items between the level and the player's ring. One path gathers items lying
 * under the player and items given back by objects in reach, offers them to the ring together and
 * then settles the refused ones. The other offers a single item to the objects in reach until one
 * takes it, and otherwise has the ring drop it. Both look only at object fixtures configured for
 * inventory use.
 */
#include "player/inventory/InventoryReachHelper.h"

#include "app/services/PlayReport.h"
#include "world/properties/InteractionObjectConfig.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/ActionReachHelper.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "player/inventory/PlayerInventory.h"
#include "view/lights/BodyOverlap.h"
#include "world/objects/BaseWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <algorithm>
#include <utility>

namespace
{
const InteractionObjectConfig* inventoryConfigOf(WorldObject* object, b2Fixture* fixture)
{
	const InteractionObjectConfig* config = object->getInteractionConfig(fixture);
	return config && config->getType() == InteractionObjectConfig::Inventory ? config : nullptr;
}

// Keeps the order of arrival, which decides who gets the last free slot, as the ring takes items
// from the front.
void addOnce(std::vector<InventoryObject*>& items, InventoryObject* item)
{
	if (item && std::find(items.begin(), items.end(), item) == items.end())
		items.push_back(item);
}
} // namespace

InventoryReachHelper::InventoryReachHelper(Player* player, PlayerInventory* inventory,
                                           std::vector<InventoryObject*> items,
                                           std::vector<InteractionInventoryObject*> objects)
	: _player(player)
	, _inventory(inventory)
	, _items(std::move(items))
	, _objects(std::move(objects))
{
}

void InventoryReachHelper::offerInventoryItemsInReach()
{
	std::vector<InventoryObject*> items;
	std::vector<InventoryObject*> lying;
	struct Given
	{
		InventoryObject* item;
		InteractionInventoryObject* giver;
		BaseWorldObject* world;
	};
	std::vector<Given> givers;
	for (InventoryObject* item : _items)
	{
		auto* world = dynamic_cast<BaseWorldObject*>(item);
		if (world && item->getState() == InWorld && _player &&
		    bodiesOverlap(world->getMainBody(), _player->getMainBody()))
		{
			addOnce(items, item);
			lying.push_back(item);
		}
	}
	for (InteractionInventoryObject* object : _objects)
	{
		auto* world = dynamic_cast<BaseWorldObject*>(object);
		if (!world)
			continue;
		for (b2Fixture* fixture : world->getApplicableFixtures())
		{
			const InteractionObjectConfig* config = inventoryConfigOf(world, fixture);
			if (!config || !ActionReachHelper::isInReach(_player, fixture))
				continue;
			// Collecting can already free the records of the given items, so those the ring
			// refuses must go back to their giver below.
			for (InventoryObject* given : object->collectItemsToGive(config))
			{
				addOnce(items, given);
				givers.push_back(Given{given, object, world});
			}
		}
	}
	if (!_inventory)
		return;
	// The ring lists only its refusals, so an offered item missing from that list counts as taken.
	std::vector<InventoryObject*> notTaken;
	_inventory->offerItems(items, &notTaken);
	auto taken = [&notTaken](InventoryObject* item) {
		return std::find(notTaken.begin(), notTaken.end(), item) == notTaken.end();
	};
	for (InventoryObject* item : lying)
		if (taken(item))
			if (auto* world = dynamic_cast<WorldObject*>(item))
				PlayReport::get().noteUsed(world->getName(), PlayReport::kPickedUp);
	for (const Given& given : givers)
	{
		if (taken(given.item))
			PlayReport::get().noteUsed(given.world->getName(), PlayReport::kItemTaken);
		else
			// What the ring could not hold stays with its giver rather than vanishing.
			given.giver->keepGivenItem(given.item);
	}
}

void InventoryReachHelper::useItemOnApplicableObjects(InventoryObject* item)
{
	if (!item)
		return;
	const std::string guid = InteractionInventoryObjectsState::guidOf(item);
	for (InteractionInventoryObject* object : _objects)
	{
		auto* world = dynamic_cast<BaseWorldObject*>(object);
		if (!world)
			continue;
		for (b2Fixture* fixture : world->getApplicableFixtures())
		{
			const InteractionObjectConfig* config = inventoryConfigOf(world, fixture);
			// The item must be listed for this very fixture; a listing under another fixture of
			// the object does not help here.
			if (!config || !config->findTemplate(guid) || !ActionReachHelper::isInReach(_player, fixture))
				continue;
			if (object->useItem(item))
			{
				PlayReport::get().noteUsed(world->getName(), PlayReport::kItemUsed);
				if (_inventory)
					_inventory->playSound("ITEM_USE", true);
				// Stops at the first taker, so one item is not handed to two objects. A refusal
				// goes on to the next fixture, which may belong to the same object.
				return;
			}
		}
	}
	// Reached when nothing in reach took the item, also when there are no objects at all.
	if (_inventory)
		_inventory->dropItem(item);
}
