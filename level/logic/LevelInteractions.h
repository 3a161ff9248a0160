#pragma once

#include <memory>

class ActionReachHelper;
class BaseLevelWorld;
class InventoryReachHelper;
class Player;
class PlayerInventory;
class StateFileStorage;

/// What the player can use in a level: the inventory ring, the records of the items each
/// object accepts, and the reach helpers behind the Action and the ring's choice.
class LevelInteractions final
{
public:
	LevelInteractions(Player* player, BaseLevelWorld* world);
	/// Gives the player's ring and hooks back before the ring goes.
	~LevelInteractions();

	LevelInteractions(const LevelInteractions&) = delete;
	LevelInteractions& operator=(const LevelInteractions&) = delete;

	/// Ring, items, records, reach helpers and the player's action hook, in that order.
	void setup();
	/// Every accepted-item record is saved with the checkpoints.
	void registerRecords(StateFileStorage* storage);

	PlayerInventory* getInventory() const { return _inventory.get(); }
	ActionReachHelper* getActionReach() const { return _actionReach.get(); }
	InventoryReachHelper* getInventoryReach() const { return _inventoryReach.get(); }

private:
	Player* _player;
	BaseLevelWorld* _world;
	std::unique_ptr<PlayerInventory> _inventory;
	std::unique_ptr<ActionReachHelper> _actionReach;
	std::unique_ptr<InventoryReachHelper> _inventoryReach;
};
