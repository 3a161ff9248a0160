#pragma once

#include <vector>

class InteractionInventoryObject;
class InventoryObject;
class Player;
class PlayerInventory;

/// Connects the ring with what the player stands at: picks up items and takes back given
/// ones on the Action, and offers a chosen item to the objects in reach.
class InventoryReachHelper final
{
public:
	/// items: the level's pick-up items; objects: the objects that accept items.
	InventoryReachHelper(Player* player, PlayerInventory* inventory, std::vector<InventoryObject*> items,
	                     std::vector<InteractionInventoryObject*> objects);

	InventoryReachHelper(const InventoryReachHelper&) = delete;
	InventoryReachHelper& operator=(const InventoryReachHelper&) = delete;

	/// Items lying under the player and items that objects in reach give back go to the ring;
	/// a given item that finds no free slot stays with the object that gave it.
	void offerInventoryItemsInReach();
	/// The first object in reach that lists and accepts the item takes it; otherwise the ring
	/// drops it at the player.
	void useItemOnApplicableObjects(InventoryObject* item);

	const std::vector<InventoryObject*>& getItems() const { return _items; }
	const std::vector<InteractionInventoryObject*>& getObjects() const { return _objects; }

private:
	Player* _player;
	PlayerInventory* _inventory;
	std::vector<InventoryObject*> _items;
	std::vector<InteractionInventoryObject*> _objects;
};
