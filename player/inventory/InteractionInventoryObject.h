#pragma once

#include <functional>
#include <memory>
#include <vector>

class InteractionInventoryObjectBehavior;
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

	InteractionInventoryObject(const InteractionInventoryObject&) = delete;
	InteractionInventoryObject& operator=(const InteractionInventoryObject&) = delete;

	/// May the object give items back now? Default: the give condition, or yes. Objects move
	/// on (let the item go) when they answer yes.
	virtual bool onItemTakeBack();
	/// May the item in use be applied now? Default: the accept condition, or yes. Objects move
	/// on (take the item) when they answer yes.
	virtual bool onItemUse();

	/// The player offers the item; answers whether the object took it (a refused one stays
	/// with the player). The script's behaviour decides when there is one.
	bool useItem(InventoryObject* item);
	/// The object takes the item when its record is free; nothing otherwise.
	void applyItem(InventoryObject* item);
	/// A script hands the item over: its free record is taken first, whatever the object
	/// answers; the item is hidden when the object accepts it.
	void tryUseItem(InventoryObject* item);
	/// An applied item comes out into the world again, when the object gives it now; answers
	/// whether it came out.
	bool takeBackItem(InventoryObject* item);
	/// The item's record is freed and the item put back into the world, whether or not the
	/// object would give it.
	void resetItem(InventoryObject* item);
	bool isItemApplied(const InventoryObject* item) const;
	bool isItemUsed(const InventoryObject* item) const { return isItemApplied(item); }

	/// Takes ownership; a used record hides its item at once.
	void addRecord(InteractionInventoryObjectsState* record);
	std::vector<InteractionInventoryObjectsState*> getRecords() const;

	/// What the object hands to the player who reached it through the fixture of config: through
	/// the script's behaviour when there is one.
	std::vector<InventoryObject*> collectItemsToGive(const InteractionObjectConfig* config);
	/// Used Get or All records of items the configuration lists are freed; their items come back
	/// (still hidden, the ring takes them). Objects that give fewer at a time override it.
	virtual std::vector<InventoryObject*> takeBackGivenItems(const InteractionObjectConfig* config);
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

	/// A level script's wrap around giving and accepting (owned).
	std::unique_ptr<InteractionInventoryObjectBehavior> behaviour;
	/// May the object give items back now (empty: yes).
	std::function<bool()> giveCondition;
	/// May the object accept an item now (empty: yes).
	std::function<bool()> acceptCondition;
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
