#pragma once

#include <functional>
#include <vector>

class InventoryObject;

/// The side of a level object that takes the player's inventory items: the object answers
/// whether an item may go in now or come back out; applied items stay here, hidden.
class InteractionInventoryObject
{
public:
	virtual ~InteractionInventoryObject() = default;

	/// May the applied item be taken back now? Default: the take-back hook, or yes.
	virtual bool onItemTakeBack();
	/// May the item in use be applied now? Default: the item-use hook, or yes.
	virtual bool onItemUse();
	/// Hands back applied items of the list: every one by default.
	virtual std::vector<InventoryObject*> collectUsedItems(const std::vector<InventoryObject*>& items);
	/// Puts every applied item back into the world at the place (metres, radians); the records
	/// forget them.
	void releaseUsedItems(float x, float y, float angle);

	/// The player uses the item here; answers whether it was applied (a refused one stays with
	/// the player).
	bool useItem(InventoryObject* item);
	/// The player takes an applied item back; answers whether it came back.
	bool takeBackItem(InventoryObject* item);
	bool isItemApplied(const InventoryObject* item) const;

	/// The item being used, for the object's answer; null outside a use.
	InventoryObject* getCurrentItem() const { return _currentItem; }

	std::function<bool()> itemUseHook;
	std::function<bool()> takeBackHook;
	/// Runs after an item was applied here.
	std::function<void(InventoryObject*)> onItemApplied;

protected:
	InteractionInventoryObject() = default;

	struct Record
	{
		InventoryObject* item = nullptr;
		bool used = false;
	};
	std::vector<Record> _records;
	InventoryObject* _currentItem = nullptr;

	/// Marks the item applied here (hidden, recorded) without asking the object.
	void applyItem(InventoryObject* item);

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
	Record* recordOf(const InventoryObject* item);
};
