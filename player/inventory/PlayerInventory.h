#pragma once

#include "world/objects/BaseWorldObject.h"

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

class ControllerVibration;
class InventoryObject;
class Player;

namespace skeleton
{
class Bone;
class SkeletonAnimation;
}

/// How an inventory slot was highlighted: pointed at with the mouse, or picked with keys or
/// pad buttons.
enum SelectDeviceType : int
{
	SelectByMouse = 0,
	SelectByKeys = 1
};

/// The ring of three item slots drawn around the player while the inventory key is held.
class PlayerInventory final : public BaseWorldObject
{
public:
	/// Where the ring's animation stands; Unopened acts as Closed.
	enum RingState : int
	{
		Opened = 0,
		Opening = 1,
		Closing = 2,
		Closed = 3,
		Unopened = 4
	};
	static constexpr int kSlots = 3;
	static constexpr int kNoSlot = 3;

	explicit PlayerInventory(Player* player);
	~PlayerInventory() override;

	PlayerInventory(const PlayerInventory&) = delete;
	PlayerInventory& operator=(const PlayerInventory&) = delete;

	engine::Node* getMainNode() override;
	/// The ring skeleton, hidden until the first opening; false never (a missing skeleton
	/// leaves a ring without pictures).
	bool createView() override;
	int getType() override;
	/// The ring over everything else of the main layer.
	void addViewToLayer() override;
	b2Body* getMainBody() override { return nullptr; }
	/// The ring is not saved: the items' own states decide what it holds.
	bool hasPhysicsState() override { return false; }

	/// Registers the level's items; each reports its changes of state to the ring.
	void addItems(std::vector<InventoryObject*> items);
	void open();
	void close();
	void highlightSlot(int slot, int device);
	/// The slot's item handed to itemChosen; null for an empty slot.
	InventoryObject* chooseSlot(int slot);
	/// Takes as many of the items as there are free slots, in order; false for none offered.
	/// The items that did not fit are returned through notTaken when given.
	bool offerItems(const std::vector<InventoryObject*>& items, std::vector<InventoryObject*>* notTaken = nullptr);
	/// The item leaves its slot and lies down where the player stands (a hidden item only
	/// leaves the slot).
	void dropItem(InventoryObject* item);
	int clearSlot(int index);
	bool hasItem(InventoryObject* item) const;
	bool hasIndex(int index) const { return _knownItems.count(index) != 0; }
	/// The item held in the slot, or null.
	InventoryObject* getItemInSlot(int index);
	InventoryObject* takeItemFromSlot(int index) { return getItemInSlot(index); }
	/// The slot holding the item, or -1.
	int slotOf(const InventoryObject* item) const;
	int countHeldItems() const;

	bool isOpen() const { return _isOpen; }
	int getRingState() const { return _ringState; }
	int getHighlightedSlot() const { return _highlightedSlot; }
	skeleton::SkeletonAnimation* getRingNode() const { return _ringNode; }
	/// The flying copies of the last items taken, with their targets (points).
	struct Flight
	{
		engine::Node* node = nullptr;
		float targetX = 0.0f;
		float targetY = 0.0f;
	};
	const std::vector<Flight>& getLastFlights() const { return _lastFlights; }

	/// Runs the ring's per-frame placement (the schedule calls it).
	void update(float dt);

	std::function<void(InventoryObject*)> itemChosen;
	std::function<void(int)> selection;

private:
	void onItemStateChanged(InventoryObject* item);
	void onRingAnimationComplete();
	void placeRing();
	/// Sizes the slot's item to a fixed share of its socket, centred on the slot bone, whatever
	/// size it is drawn at in the world; the first fitting keeps its world scale for clearSlot.
	void fitToSlot(int slot, engine::Node* node, const skeleton::Bone* bone);
	/// The socket's side in the layer's points, as the ring's animation scales it now.
	float slotSide(int slot, const skeleton::Bone* bone) const;
	void flyCopies(const std::vector<InventoryObject*>& items);
	static engine::Node* nodeOf(InventoryObject* item);
	engine::Node* layer() const;

	Player* _player;
	std::map<int, InventoryObject*> _knownItems;
	std::array<InventoryObject*, kSlots> _slots{};
	/// The scale each held item has in the world, kept while the ring sizes it (set: fitted).
	std::array<std::pair<float, float>, kSlots> _worldScales{};
	std::array<bool, kSlots> _fitted{};
	std::vector<Flight> _lastFlights;
	skeleton::SkeletonAnimation* _ringNode = nullptr;
	ControllerVibration* _vibration = nullptr;
	int _ringState = Unopened;
	int _highlightedSlot = kNoSlot;
	bool _isOpen = false;
};
