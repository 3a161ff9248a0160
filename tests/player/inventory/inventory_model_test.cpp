#include "world/properties/InteractionObjectConfig.h"
#include "player/InventoryObject.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "player/inventory/PlayerInventory.h"
#include "app/state/IStateble.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
Json::Value parse(const std::string& text)
{
	Json::Value value;
	Json::Reader().parse(text, value);
	return value;
}

/// A pick-up item with a state key, as the level's items have.
class ItemDouble final : public InventoryObject, public IStateble
{
public:
	explicit ItemDouble(std::string key, int state = InInventory) : _key(std::move(key)) { _state = state; }
	void appear() override { ++appeared; }
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
	const std::string& getStateKey() override { return _key; }
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return false; }
	bool isStateSaved() override { return false; }

	int appeared = 0;

private:
	std::string _key;
};

/// An object that takes items while it is willing and gives them back while it agrees.
class ReceiverDouble final : public InteractionInventoryObject
{
public:
	bool onItemUse() override
	{
		++asked;
		return accepts;
	}
	bool onItemTakeBack() override { return gives; }

	/// A record of the item as the level set-up makes it.
	void listItem(ItemDouble& item, int action, bool used = false)
	{
		auto* record = new InteractionInventoryObjectsState(item.getStateKey(), used, action, "Chest_3");
		record->item = &item;
		addRecord(record);
	}

	bool accepts = true;
	bool gives = true;
	int asked = 0;
};

} // namespace

TEST(InteractionObjectConfigTest, ReadsTypeAndAcceptedItems)
{
	InteractionObjectConfig plain("Lever_1", parse("{}"));
	EXPECT_EQ(plain.getType(), InteractionObjectConfig::Action);
	EXPECT_TRUE(plain.getTemplates().empty());

	InteractionObjectConfig empty("Slot_2", parse(R"({"Type": "Inventory"})"));
	EXPECT_EQ(empty.getType(), InteractionObjectConfig::Inventory);
	EXPECT_TRUE(empty.getTemplates().empty());

	// An action configuration never lists items, even when the scene gives some.
	InteractionObjectConfig action("Lever_1", parse(R"({"Type": "Action", "InteractionInventoryObjects": [{"GUID": "a"}]})"));
	EXPECT_TRUE(action.getTemplates().empty());

	InteractionObjectConfig slot("Slot_2", parse(R"({"Type": "Inventory", "InteractionInventoryObjects": [
		{"GUID": "Key_5"}, {"GUID": "Bell_6", "Action": "Get", "IsUsed": true}, {"GUID": "Wheel_7", "Action": "apply"},
		{"GUID": "Rocket_8", "Action": "Spawn"}]})"));
	ASSERT_EQ(slot.getTemplates().size(), 4u);
	const int expected[] = {InventoryActionType::All, InventoryActionType::Get, InventoryActionType::All,
	                        InventoryActionType::Spawn};
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(slot.getTemplates()[i]->actionType, expected[i]) << i;
		EXPECT_EQ(slot.getTemplates()[i]->item, nullptr);
		EXPECT_EQ(slot.getTemplates()[i]->ownerKey, "Slot_2");
	}
	EXPECT_TRUE(slot.getTemplates()[1]->isUsed);
	EXPECT_FALSE(slot.getTemplates()[0]->isUsed);
	EXPECT_EQ(slot.findTemplate("Bell_6"), slot.getTemplates()[1].get());
	EXPECT_EQ(slot.findTemplate("Nothing_1"), nullptr);

	// A list given as an object is read in key order.
	InteractionObjectConfig keyed("Slot_2", parse(R"({"Type": "Inventory", "InteractionInventoryObjects":
		{"b": {"GUID": "second"}, "a": {"GUID": "first"}}})"));
	ASSERT_EQ(keyed.getTemplates().size(), 2u);
	EXPECT_EQ(keyed.getTemplates()[0]->itemGuid, "first");
}

TEST(InteractionInventoryObjectsStateTest, SavesUnderItsKeyAndLoadsOnlyWhatIsPresent)
{
	InteractionInventoryObjectsState record("Key_5", true, InventoryActionType::Get, "Chest_3");
	EXPECT_EQ(record.getStateKey(), "IIOP_Chest_3_Key_5");
	std::unique_ptr<ObjectState> saved(record.save());
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(*saved->getKey(), "IIOP_Chest_3_Key_5");

	InteractionInventoryObjectsState restored("Key_5", false, InventoryActionType::All, "Chest_3");
	ASSERT_TRUE(restored.load(saved.get()));
	EXPECT_TRUE(restored.isUsed);
	EXPECT_EQ(restored.actionType, InventoryActionType::Get);

	ObjectState partial(parse(R"({"IsUsed": false})"), nullptr);
	EXPECT_TRUE(restored.load(&partial));
	EXPECT_FALSE(restored.isUsed);
	EXPECT_EQ(restored.actionType, InventoryActionType::Get);
	EXPECT_EQ(restored.getStateKey(), "IIOP_Chest_3_Key_5");
}

TEST(InteractionInventoryObjectTest, ItemMatrix)
{
	enum class Op
	{
		Use,
		TryUse,
		Give,
		Take // the ring takes the item lying in the world
	};
	struct Case
	{
		const char* name;
		Op op;
		int action;    // the record's kind; -1: the object does not list the item
		bool used;     // the record holds the item before
		bool willing;  // the object accepts (Use) or gives (Give); the ring has room (Take)
		bool listed;   // the fixture's configuration lists the item (Give); the ring knows it (Take)
		bool result;   // use answered true, the item was given back, or it went into the ring
		int itemState; // afterwards
		bool usedAfter;
		int asked; // how often the object was asked to accept (a used record at listing asks too)
	};
	const Case cases[] = {
		{"accepted", Op::Use, InventoryActionType::Apply, false, true, true, true, Hidden, true, 1},
		{"refused", Op::Use, InventoryActionType::All, false, false, true, false, InInventory, false, 1},
		{"get-only record", Op::Use, InventoryActionType::Get, false, true, true, false, InInventory, false, 0},
		{"spawn record", Op::Use, InventoryActionType::Spawn, false, true, true, false, InInventory, false, 0},
		{"unknown item", Op::Use, -1, false, true, true, false, InInventory, false, 0},
		// A script's hand-over takes the record whatever the object answers.
		{"try refused still takes the record", Op::TryUse, InventoryActionType::All, false, false, true, true,
		 InInventory, true, 1},
		{"try accepted", Op::TryUse, InventoryActionType::All, false, true, true, true, Hidden, true, 1},
		{"given back", Op::Give, InventoryActionType::Get, true, true, true, true, Hidden, false, 1},
		{"kept while unwilling", Op::Give, InventoryActionType::All, true, false, true, false, Hidden, true, 1},
		{"not listed at the fixture", Op::Give, InventoryActionType::All, true, true, false, false, Hidden, true, 1},
		{"apply-only never given", Op::Give, InventoryActionType::Apply, true, true, true, false, Hidden, true, 1},
		{"taken into a free slot", Op::Take, InventoryActionType::All, false, true, true, true, InInventory, false, 0},
		{"full ring leaves it lying", Op::Take, InventoryActionType::All, false, false, true, false, InWorld, false, 0},
		{"item the ring never registered", Op::Take, InventoryActionType::All, false, true, false, false, InWorld,
		 false, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		ReceiverDouble chest;
		ItemDouble key("Key_5", c.op == Op::Take ? InWorld : c.used ? Hidden : InInventory);
		ItemDouble other("Other_9");
		if (c.action >= 0)
			chest.listItem(key, c.action, c.used);
		else
			chest.listItem(other, InventoryActionType::All);
		bool result = false;
		if (c.op == Op::Use)
		{
			chest.accepts = c.willing;
			result = chest.useItem(&key);
		}
		else if (c.op == Op::TryUse)
		{
			chest.accepts = c.willing;
			chest.tryUseItem(&key);
			result = chest.isItemUsed(&key);
		}
		else if (c.op == Op::Take)
		{
			// The items outlive the ring: it lets go of them when it goes.
			ItemDouble a("A_1", InWorld), b("B_2", InWorld), d("D_4", InWorld);
			PlayerInventory ring(nullptr);
			ring.addItems({&a, &b, &d});
			if (c.listed)
				ring.addItems({&key});
			ring.offerItems(c.willing ? std::vector<InventoryObject*>{&a, &b} : std::vector<InventoryObject*>{&a, &b, &d});
			std::vector<InventoryObject*> left;
			ring.offerItems({&key}, &left);
			result = left.empty() && ring.slotOf(&key) == 2;
			// Nothing already held is lost to make room.
			EXPECT_EQ(ring.slotOf(&a), 0);
			EXPECT_EQ(ring.slotOf(&b), 1);
		}
		else
		{
			chest.gives = c.willing;
			InteractionObjectConfig config(
				"Chest_3", parse(std::string(R"({"Type": "Inventory", "InteractionInventoryObjects": [{"GUID": ")") +
			                     (c.listed ? "Key_5" : "Other_9") + "\"}]}"));
			const std::vector<InventoryObject*> given = chest.collectItemsToGive(&config);
			result = given.size() == 1 && given[0] == &key;
		}
		EXPECT_EQ(result, c.result);
		EXPECT_EQ(key.getState(), c.itemState);
		EXPECT_EQ(chest.isItemUsed(&key), c.usedAfter);
		EXPECT_EQ(chest.asked, c.asked);
	}
}

TEST(InteractionInventoryObjectTest, UsedRecordsHideTheirItemsAndSpawnRecordsReleaseThem)
{
	ReceiverDouble slot;
	ItemDouble battery("Battery_4", InWorld), rocket("Rocket_8", InWorld);
	slot.listItem(battery, InventoryActionType::All, true);
	slot.listItem(rocket, InventoryActionType::Spawn, true);
	EXPECT_EQ(battery.getState(), Hidden);
	EXPECT_EQ(rocket.getState(), Hidden);
	// An object that was never reached has no accepted items to show.
	EXPECT_TRUE(slot.collectAcceptedItems().empty());

	slot.releaseUsedItems(1.0f, 2.0f, 0.0f);
	EXPECT_EQ(rocket.getState(), InWorld);
	EXPECT_FALSE(slot.isItemUsed(&rocket));
	EXPECT_EQ(battery.getState(), Hidden);
	EXPECT_TRUE(slot.isItemUsed(&battery));

	// A used record is taken through the object's own answer: one that refuses leaves the item
	// where it is.
	ReceiverDouble candle;
	candle.accepts = false;
	ItemDouble brick("Brick_2", InWorld);
	candle.listItem(brick, InventoryActionType::All, true);
	EXPECT_EQ(candle.asked, 1);
	EXPECT_EQ(brick.getState(), InWorld);
	EXPECT_TRUE(candle.isItemUsed(&brick));
}

TEST(PlayerInventoryTest, TakesWhatFitsAndLeavesTheRestAsItWas)
{
	// The items outlive the ring that points at them, as level objects outlive the player's ring.
	ItemDouble a("A_1", InWorld), b("B_2", InWorld), c("C_3", InWorld), d("D_4", Hidden), stranger("S_5", InWorld);
	PlayerInventory ring(nullptr);
	ring.addItems({&a, &b, &c, &d});
	std::vector<InventoryObject*> left;
	EXPECT_FALSE(ring.offerItems({}, &left));
	EXPECT_TRUE(ring.offerItems({&a, &b, &c, &d}, &left));
	EXPECT_EQ(ring.countHeldItems(), 3);
	EXPECT_EQ(ring.slotOf(&a), 0);
	EXPECT_EQ(ring.slotOf(&c), 2);
	ASSERT_EQ(left.size(), 1u);
	EXPECT_EQ(left[0], &d);
	EXPECT_EQ(d.getState(), Hidden);
	EXPECT_EQ(ring.getRingState(), PlayerInventory::Unopened);

	// A slot frees when its item leaves the ring; the next item takes the first free one.
	b.setState(Hidden);
	EXPECT_EQ(ring.slotOf(&b), -1);
	d.setState(InInventory);
	EXPECT_EQ(ring.slotOf(&d), 1);
	// An item the ring never registered has no slot.
	stranger.setState(InInventory);
	EXPECT_EQ(ring.slotOf(&stranger), -1);
	// Nothing shows in a slot while the ring is closed, and a closed ring hands nothing out.
	EXPECT_EQ(ring.getItemInSlot(3), nullptr);
}

TEST(PlayerInventoryTest, ItemGivenBackToAFullRingStaysWithItsOwner)
{
	ItemDouble a("A_1", InWorld), b("B_2", InWorld), c("C_3", InWorld), key("Key_5", Hidden);
	PlayerInventory ring(nullptr);
	ring.addItems({&a, &b, &c, &key});
	ring.offerItems({&a, &b, &c});
	ReceiverDouble chest;
	chest.listItem(key, InventoryActionType::All, true);
	InteractionObjectConfig config("Chest_3", parse(R"({"Type": "Inventory", "InteractionInventoryObjects": [{"GUID": "Key_5"}]})"));
	std::vector<InventoryObject*> left;
	ring.offerItems(chest.collectItemsToGive(&config), &left);
	for (InventoryObject* item : left)
		chest.keepGivenItem(item);
	EXPECT_EQ(key.getState(), Hidden);
	EXPECT_TRUE(chest.isItemUsed(&key));
	// Once there is room it comes.
	a.setState(Hidden);
	left.clear();
	ring.offerItems(chest.collectItemsToGive(&config), &left);
	EXPECT_TRUE(left.empty());
	EXPECT_EQ(key.getState(), InInventory);
	EXPECT_FALSE(chest.isItemUsed(&key));
}
