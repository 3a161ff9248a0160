#include "player/inventory/InventoryReachHelper.h"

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
	std::vector<std::pair<InventoryObject*, InteractionInventoryObject*>> givers;
	for (InventoryObject* item : _items)
	{
		auto* world = dynamic_cast<BaseWorldObject*>(item);
		if (world && item->getState() == InWorld && _player &&
		    bodiesOverlap(world->getMainBody(), _player->getMainBody()))
			addOnce(items, item);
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
			for (InventoryObject* given : object->collectItemsToGive(config))
			{
				addOnce(items, given);
				givers.emplace_back(given, object);
			}
		}
	}
	if (!_inventory)
		return;
	std::vector<InventoryObject*> notTaken;
	_inventory->offerItems(items, &notTaken);
	// What the ring could not hold stays with its giver rather than vanishing.
	for (const auto& given : givers)
		if (std::find(notTaken.begin(), notTaken.end(), given.first) != notTaken.end())
			given.second->keepGivenItem(given.first);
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
			if (!config || !config->findTemplate(guid) || !ActionReachHelper::isInReach(_player, fixture))
				continue;
			if (object->useItem(item))
			{
				if (_inventory)
					_inventory->playSound("ITEM_USE", true);
				return;
			}
		}
	}
	if (_inventory)
		_inventory->dropItem(item);
}
