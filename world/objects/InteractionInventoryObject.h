#pragma once

#include <functional>
#include <memory>
#include <vector>

class InteractionInventoryObjectsState;
class InteractionObjectConfig;
class InventoryObject;

/// The side of a level object that takes the player's inventory items: the object answers
/// whether an item may go in now or come back out; applied items stay here, hidden.
/// An object whose scene lists the items it accepts takes only those; one built without such a
/// list takes any item and remembers it.
class InteractionInventoryObject
{
public:
	virtual ~InteractionInventoryObject();

	/// May the applied item be taken back now? Default: the take-back hook, or yes.
	virtual bool onItemTakeBack();
	/// May the item in use be applied now? Default: the item-use hook, or yes.
	virtual bool onItemUse();
	/// Hands back applied items of the list: every one by default.
	virtual std::vector<InventoryObject*> collectUsedItems(const std::vector<InventoryObject*>& items);

	/// The player offers the item; answers whether the object took it (a refused one stays
	/// with the player).
	bool useItem(InventoryObject* item);
	/// The object takes the item when its record is free; nothing otherwise.
	void applyItem(InventoryObject* item);
	/// Offers the item only while its record is free; the record is taken only when accepted.
	void tryUseItem(InventoryObject* item);
	/// The player takes an applied item back into the ring; answers whether it came back.
	bool takeBackItem(InventoryObject* item);
	/// The item's record is freed and the item put back into the world, whether or not the
	/// object would give it.
	void resetItem(InventoryObject* item);
	bool isItemApplied(const InventoryObject* item) const;
	bool isItemUsed(const InventoryObject* item) const { return isItemApplied(item); }

	/// Takes ownership; a used record hides its item at once.
	void addRecord(InteractionInventoryObjectsState* record);
	std::vector<InteractionInventoryObjectsState*> getRecords() const;

	/// What the object hands to the player who reached it through the fixture of config.
	std::vector<InventoryObject*> collectItemsToGive(const InteractionObjectConfig* config);
	/// Used Get or All records of items the configuration lists are freed; their items come back
	/// (still hidden, the ring takes them).
	std::vector<InventoryObject*> takeBackGivenItems(const InteractionObjectConfig* config);
	/// A given item the player could not carry stays here, its record used again.
	void keepGivenItem(InventoryObject* item);
	/// Used Spawn records are freed; their items are returned.
	std::vector<InventoryObject*> collectSpawnItems();
	/// Items go back into the world at that place (metres, radians): those of used Spawn records,
	/// or every applied one on an object built without a list.
	void releaseUsedItems(float x, float y, float angle);
	/// Items of Get or All records the last reached configuration lists, used or not.
	std::vector<InventoryObject*> collectAcceptedItems() const;

	/// The item being used, for the object's answer; null outside a use.
	InventoryObject* getCurrentItem() const { return _currentItem; }

	std::function<bool()> itemUseHook;
	std::function<bool()> takeBackHook;
	/// Runs after an item was applied here.
	std::function<void(InventoryObject*)> onItemApplied;

protected:
	InteractionInventoryObject();

	std::vector<std::unique_ptr<InteractionInventoryObjectsState>> _records;
	InventoryObject* _currentItem = nullptr;
	const InteractionObjectConfig* _currentConfig = nullptr;
	/// Records came from the scene's lists: only listed items are taken.
	bool _listed = false;

	/// The answer of a receiver that takes an item in one state only: when ready, the step moves
	/// the object on and the item is taken; otherwise it is refused and nothing changes.
	template <typename Step>
	static bool takeWhen(bool ready, Step&& step)
	{
		if (!ready)
			return false;
		step();
		return true;
	}

private:
	InteractionInventoryObjectsState* recordOf(const InventoryObject* item) const;
	static void hide(InventoryObject* item);
	static void giveBack(InventoryObject* item);
};
