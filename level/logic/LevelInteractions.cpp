/*
 * Builds the inventory ring from the items of a loaded level and ties it to the player. setup()
 * makes the ring, hangs callbacks on the ring and the player, gives receivers a record for the
 * items they accept, and last makes the two reach helpers that the callbacks look up when they
 * fire. registerRecords() has to follow setup(), because it reaches the receivers through the
 * inventory helper.
 */
#include "level/logic/LevelInteractions.h"

#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "level/world/BaseLevelWorld.h"
#include "world/properties/InteractionObjectConfig.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/ActionReachHelper.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "player/inventory/InventoryReachHelper.h"
#include "player/inventory/PlayerInventory.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

LevelInteractions::LevelInteractions(Player* player, BaseLevelWorld* world) : _player(player), _world(world) {}

LevelInteractions::~LevelInteractions()
{
	// The ring is compared first, so a player that has since been given another ring keeps it and
	// its hook. The hook captures this, so it must be cleared before the object goes.
	if (_player && _player->inventory == _inventory.get())
	{
		_player->inventory = nullptr;
		_player->hooks[Player::onActionMoment] = nullptr;
	}
}

void LevelInteractions::setup()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	// An existing ring ends the call, so a second setup() neither doubles the records nor swaps
	// the ring under the player.
	if (!content || !_player || _inventory)
		return;
	std::vector<InventoryObject*> items;
	for (WorldObject* object : content->getObjects())
		if (auto* item = dynamic_cast<InventoryObject*>(object))
			items.push_back(item);

	_inventory = std::make_unique<PlayerInventory>(_player);
	_inventory->addToWorld(_world);
	_inventory->addItems(items);
	_player->inventory = _inventory.get();
	// The reach helper is made at the end of setup(), so the callback tests for it; a choice made
	// before that does nothing.
	_inventory->itemChosen = [this](InventoryObject* item) {
		if (_inventoryReach)
			_inventoryReach->useItemOnApplicableObjects(item);
	};
	_player->hooks[Player::onActionMoment] = [this]() {
		if (_actionReach)
			_actionReach->triggerApplicableActionObjects();
		if (_inventoryReach)
			_inventoryReach->offerInventoryItemsInReach();
	};

	std::vector<InteractionActionObject*> actionObjects;
	std::vector<InteractionInventoryObject*> accepting;
	for (WorldObject* object : content->findInteractionObjects())
	{
		// Two separate casts with no else: an object that is both kinds lands in both lists.
		if (auto* action = dynamic_cast<InteractionActionObject*>(object))
			actionObjects.push_back(action);
		if (auto* receiver = dynamic_cast<InteractionInventoryObject*>(object))
			accepting.push_back(receiver);
	}
	// The states read from the scene take effect now that the ring listens.
	for (InventoryObject* item : items)
		item->setState(item->getState());
	for (InteractionInventoryObject* receiver : accepting)
	{
		auto* owner = dynamic_cast<BaseWorldObject*>(receiver);
		for (b2Fixture* fixture : owner->getApplicableFixtures())
		{
			const InteractionObjectConfig* config = owner->getInteractionConfig(fixture);
			if (!config)
				continue;
			for (InventoryObject* item : items)
			{
				const InteractionInventoryObjectsState* found =
					config->findTemplate(InteractionInventoryObjectsState::guidOf(item));
				if (!found || receiver->isItemUsed(item))
					continue;
				// Records are matched by item, not by fixture. If two fixtures of one receiver
				// accept the same key, the first adds a record and the second finds it and moves
				// on.
				bool known = false;
				for (InteractionInventoryObjectsState* record : receiver->getRecords())
					known = known || record->item == item;
				if (known)
					continue;
				// The template belongs to the configuration and stays unbound; the receiver gets a
				// copy tied to the live item.
				auto* record = new InteractionInventoryObjectsState(found->itemGuid, found->isUsed, found->actionType,
				                                                    found->ownerKey);
				record->item = item;
				receiver->addRecord(record);
			}
		}
	}
	_actionReach = std::make_unique<ActionReachHelper>(_player, actionObjects);
	_inventoryReach = std::make_unique<InventoryReachHelper>(_player, _inventory.get(), items, accepting);
}

void LevelInteractions::registerRecords(StateFileStorage* storage)
{
	if (!storage || !_inventoryReach)
		return;
	for (InteractionInventoryObject* receiver : _inventoryReach->getObjects())
		for (InteractionInventoryObjectsState* record : receiver->getRecords())
			storage->addObject(record);
}
