/*
 * Drives the player's item ring from pick-up to use: an action collects the items lying at the
 * player's feet, and choosing a slot either hands the item to a chest or drops it. A scene is
 * built as JSON, loaded into a level and joined to the ring through LevelInteractions; the tests
 * then check item states, slots and the events the level started. Some tests call the ring
 * directly, while the last one sends key and mouse events through the level's listener. Physics,
 * the ring's animation and the player's skeleton are advanced separately, so a test has to run
 * whichever of them its checks depend on.
 */
#include "input/ControlAction.h"
#include "input/ControllerKeyEvent.h"
#include "level/controls/DefaultControllerListener.h"
#include "input/MouseKeyEvent.h"
#include "level/logic/LevelInteractions.h"
#include "objects/ObjectTestSupport.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/receivers/KeyPlace.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "player/inventory/PlayerInventory.h"
#include "support/PlayReportProbe.h"

using namespace objecttest;

namespace
{
/// The player on a floor with a key at its feet and a chest that takes the key through a sensor
/// around the player; other items the chest does not want may lie beside the key.
SceneBuilder chestScene(int strangers = 0)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);

	// With half sizes of 0.35 and 0.8 the player's box covers x from -0.35 to 0.35 and y from 0.55
	// to 2.15. The items and the chest's zone are placed to overlap it, so moving the player means
	// moving them too.
	const int player = scene.addBody(2, b2Vec2(0.0f, 1.35f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
	Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
	SceneBuilder::setPart(image, "Player", 0, "Player");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);

	// The type name and the id 5 together give "SpineInventoryObject_5", the GUID the chest's zone
	// asks for below. Change one and the other has to follow.
	const int key = addObjectBody(scene, 0, b2Vec2(0.3f, 1.0f), "SpineInventoryObject", 5, "Key");
	Json::Value& keyShape = scene.addBox(key, 0.2f, 0.1f);
	keyShape["sensor"] = true;
	SceneBuilder::setStringProperty(scene.body(key), "CustomProperty",
	                                R"({"InventoryObject": {"InventoryObjectState": "InWorld", "TypeName": "KEY"}})");
	Json::Value& keyImage = scene.addImage(key, "", 3.0f, "Animation");
	SceneBuilder::setPart(keyImage, "SpineInventoryObject", 5, "Image");
	SceneBuilder::setStringProperty(keyImage, "AnimationFile", writeSkeleton("ReachKey", {"Lie", "Inventory"}));

	const int chest = addObjectBody(scene, 0, b2Vec2(1.0f, 1.0f), "KeyPlace", 7, "Chest");
	Json::Value& body = scene.addBox(chest, 0.5f, 0.5f);
	body["sensor"] = true;
	setFixturePart(body, "KeyPlace", 7, "Main");
	// The zone reaches from x = -0.5 to 2.5 and so covers the player standing at 0, while the
	// chest's own box starts at 0.5, clear of him. It is the zone that makes the chest usable
	// without walking.
	Json::Value& zone = scene.addBox(chest, 1.5f, 1.0f);
	zone["sensor"] = true;
	setFixturePart(zone, "KeyPlace", 7, "Zone");
	SceneBuilder::setBoolProperty(zone, "IsApplicable", true);
	SceneBuilder::setStringProperty(zone, "CustomProperty", R"({"InteractionObject": {"Type": "Inventory",
		"InteractionInventoryObjects": [{"GUID": "SpineInventoryObject_5", "Action": "All"}]}})");
	Json::Value& chestImage = scene.addImage(chest, "", 1.0f, "Chest");
	SceneBuilder::setPart(chestImage, "KeyPlace", 7, "Chest");
	SceneBuilder::setStringProperty(chestImage, "AnimationFile",
	                                writeSkeleton("ReachChest", {"Closed", "Opening", "Open"}));
	for (int i = 0; i < strangers; ++i)
	{
		// Ids start after the key's 5, so a stranger never matches the GUID the chest wants, even
		// though it carries the same KEY type name.
		const int id = 6 + i;
		// Strangers lie at x = -0.2, -0.3, -0.4 and so on. The third covers -0.6 to -0.2 and still
		// overlaps the player's box; from the fifth on they would lie out of his reach.
		const int item = addObjectBody(scene, 0, b2Vec2(-0.2f - 0.1f * i, 1.0f), "SpineInventoryObject", id,
		                               "Stranger" + std::to_string(i));
		Json::Value& shape = scene.addBox(item, 0.2f, 0.1f);
		shape["sensor"] = true;
		SceneBuilder::setStringProperty(scene.body(item), "CustomProperty",
		                                R"({"InventoryObject": {"InventoryObjectState": "InWorld", "TypeName": "KEY"}})");
		Json::Value& picture = scene.addImage(item, "", 3.0f, "Animation");
		SceneBuilder::setPart(picture, "SpineInventoryObject", id, "Image");
		SceneBuilder::setStringProperty(picture, "AnimationFile", writeSkeleton("ReachKey", {"Lie", "Inventory"}));
	}
	return scene;
}

// A loaded chest scene with its ring. The members depend on their order: the level is built first,
// the objects are looked up in it, and the interactions take the player and the world last.
// Destruction runs the other way, so the interactions go before the level they point into.
struct ChestLevel
{
	// The number of strangers is part of the file name, giving "chest0.json" or "chest3.json", so
	// scenes with different contents do not share a name.
	explicit ChestLevel(int strangers = 0) : level(chestScene(strangers), {}, "chest" + std::to_string(strangers) + ".json")
	{
		interactions.setup();
		// Box2D finds overlaps during a step, so one step is needed before the player can be in
		// touch with the items and the zone.
		level.steps(1);
	}

	Level level;
	Player* player = level.find<Player>("Player");
	SpineInventoryObject* key = level.find<SpineInventoryObject>("Key");
	KeyPlace* chest = level.find<KeyPlace>("Chest");
	LevelInteractions interactions{player, level.world};

	PlayerInventory* ring() const { return interactions.getInventory(); }
};

// Gives an empty string when there is no node or nothing plays on track 0, so a comparison fails
// in the test instead of crashing it.
std::string animationOf(skeleton::SkeletonAnimation* node)
{
	skeleton::TrackEntry* track = node ? node->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

/// Plays the ring's skeleton for the given time.
void play(PlayerInventory* ring, float seconds)
{
	// Only the ring's node is advanced; no physics runs. Two seconds are about 120 updates, and a
	// call with exactly one frame's time does exactly one. The ring and its node must exist.
	for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
		ring->getRingNode()->update(1.0f / 60.0f);
}
} // namespace

// Fires the action hook by hand, so the reach happens at once without the player's gesture having
// to play.
TEST(InventoryReachTest, ActionPicksUpTheKeyAndTheChestTakesItFromTheRing)
{
	ChestLevel scene;
	ASSERT_NE(scene.player, nullptr);
	ASSERT_NE(scene.key, nullptr);
	ASSERT_NE(scene.chest, nullptr);
	ASSERT_NE(scene.ring(), nullptr);
	EXPECT_EQ(scene.player->inventory, scene.ring());
	EXPECT_EQ(scene.ring()->getType(), 48);
	const auto records = scene.chest->getRecords();
	ASSERT_EQ(records.size(), 1u);
	// The record's key joins the place, "KeyPlace_7", and the item, "SpineInventoryObject_5", so
	// changing either id in the scene changes this string.
	EXPECT_EQ(records[0]->getStateKey(), "IIOP_KeyPlace_7_SpineInventoryObject_5");
	EXPECT_EQ(records[0]->item, scene.key);

	scene.player->fireHook(Player::onActionMoment);
	EXPECT_EQ(scene.key->getState(), InInventory);
	EXPECT_EQ(scene.ring()->slotOf(scene.key), 0);
	EXPECT_EQ(scene.level.started("ITEM_TAKE"), 1);
	EXPECT_EQ(scene.ring()->getLastFlights().size(), 1u);
	// Carried, it is not picked up again.
	scene.player->fireHook(Player::onActionMoment);
	EXPECT_EQ(scene.level.started("ITEM_TAKE"), 1);

	scene.ring()->open();
	// The ring has only just been told to open and no animation has run, yet a slot can already be
	// chosen. Highlighting, in contrast, waits for the ring to be fully open.
	EXPECT_EQ(scene.ring()->chooseSlot(0), scene.key);
	EXPECT_EQ(scene.key->getState(), Hidden);
	EXPECT_EQ(scene.ring()->slotOf(scene.key), -1);
	EXPECT_TRUE(scene.chest->isItemUsed(scene.key));
	EXPECT_EQ(scene.chest->getState(), 1);
	EXPECT_EQ(scene.level.started("ITEM_USE"), 1);
}

// The chest's zone still asks for this key by GUID; only the accept condition turns it away. A
// refusal must not lose the item: it leaves its slot and is back in the world.
TEST(InventoryReachTest, ARefusedItemFallsAtThePlayerAndTheRingStaysAsItWas)
{
	ChestLevel scene;
	ASSERT_NE(scene.ring(), nullptr);
	scene.chest->acceptCondition = [] { return false; };
	scene.player->fireHook(Player::onActionMoment);
	ASSERT_EQ(scene.key->getState(), InInventory);
	scene.ring()->open();
	// Read after open(), so the later comparison shows that the refusal itself neither closes the
	// ring nor moves it on.
	const int ringState = scene.ring()->getRingState();
	scene.ring()->chooseSlot(0);
	EXPECT_EQ(scene.key->getState(), InWorld);
	EXPECT_FALSE(scene.chest->isItemUsed(scene.key));
	EXPECT_EQ(scene.ring()->slotOf(scene.key), -1);
	EXPECT_EQ(scene.ring()->getRingState(), ringState);
	EXPECT_TRUE(scene.ring()->isOpen());
	EXPECT_EQ(scene.level.started("ITEM_DROP"), 1);
	EXPECT_EQ(scene.level.started("ITEM_USE"), 0);
}

TEST(InventoryReachTest, ThePlayersActionNotesWhatTheRingTookAndTheChestTheKeyItWasGiven)
{
	PlayReportProbe report;
	// Four items at the player's feet and three slots: one stays on the ground.
	ChestLevel scene(3);
	ASSERT_NE(scene.ring(), nullptr);
	// The action's gesture reaches out at its animation's event.
	auto frames = [&scene](int count) {
		for (int i = 0; i < count; ++i)
		{
			scene.level.steps(1);
			// The gesture's event comes from the skeleton, which is advanced here by hand next to
			// the physics step, one frame each.
			if (SkeletonAnimationBody* skeleton = scene.player->getSkeleton())
				skeleton->update(1.0f / 60.0f);
		}
	};
	frames(20);
	scene.player->action();
	// Ninety frames are 1.5 seconds, enough for the gesture to reach its event and the items to be
	// taken.
	frames(90);
	ASSERT_EQ(scene.key->getState(), InInventory);
	// Which stranger is left behind is not fixed here. Each item's report must agree with its
	// state, and exactly three must be carried.
	int carried = 0;
	for (const char* name : {"Key", "Stranger0", "Stranger1", "Stranger2"})
	{
		const bool inRing = scene.level.find<SpineInventoryObject>(name)->getState() == InInventory;
		carried += inRing ? 1 : 0;
		EXPECT_EQ(report.used(name, PlayReport::kPickedUp), inRing) << name;
	}
	EXPECT_EQ(carried, 3);

	scene.ring()->open();
	// The slot is looked up, since the order in which the four items were collected is not
	// assumed.
	scene.ring()->chooseSlot(scene.ring()->slotOf(scene.key));
	ASSERT_TRUE(scene.chest->isItemUsed(scene.key));
	EXPECT_TRUE(report.used("Chest", PlayReport::kItemUsed));
}

TEST(InventoryReachTest, RingOpensHighlightsOnceAndForgetsTheHighlightOnlyWhenClosed)
{
	ChestLevel scene;
	PlayerInventory* ring = scene.ring();
	ASSERT_NE(ring, nullptr);
	ASSERT_NE(ring->getRingNode(), nullptr);
	EXPECT_FALSE(ring->getRingNode()->isVisible());
	EXPECT_EQ(ring->getRingNode()->getParent(), scene.level.world->getLayer("MAIN_LAYER"));
	EXPECT_EQ(ring->getRingNode()->getLocalZOrder(), 999) << "over the level's own pictures";
	int selected = 0;
	ring->selection = [&selected](int) { ++selected; };

	ring->open();
	EXPECT_EQ(ring->getRingState(), PlayerInventory::Opening);
	EXPECT_EQ(scene.level.started("INVENTORY_OPEN"), 1);
	// No highlight before the ring has opened.
	ring->highlightSlot(1, SelectByMouse);
	EXPECT_EQ(ring->getHighlightedSlot(), PlayerInventory::kNoSlot);
	// Two seconds of animation carry the ring from Opening to Opened; the state changes only as
	// its node is updated.
	play(ring, 2.0f);
	EXPECT_EQ(ring->getRingState(), PlayerInventory::Opened);
	ring->highlightSlot(1, SelectByMouse);
	// Highlighting the same slot again, even from another input source, does not call the
	// selection callback a second time.
	ring->highlightSlot(1, SelectByKeys);
	EXPECT_EQ(selected, 1);
	// Slots count from 0 and the animations from 1, so slot 1 plays "Choise2". The spelling is the
	// animation's name and has to match it.
	EXPECT_EQ(animationOf(ring->getRingNode()), "Choise2");
	// An empty slot hands out nothing.
	EXPECT_EQ(ring->chooseSlot(2), nullptr);

	ring->close();
	// Choosing empty slot 2 returned nothing but still moved the highlight there from slot 1.
	// Closing keeps that highlight until the animation has finished.
	EXPECT_EQ(ring->getHighlightedSlot(), 2);
	play(ring, 2.0f);
	EXPECT_EQ(ring->getRingState(), PlayerInventory::Closed);
	EXPECT_EQ(ring->getHighlightedSlot(), PlayerInventory::kNoSlot);
	EXPECT_TRUE(ring->getRingNode()->isVisible());
}

namespace
{
/// The level's input listener over the chest scene: keys and the mouse reach the real ring.
struct KeyedRing
{
	// Three strangers and the key make four items, one more than the ring holds.
	ChestLevel scene{3};
	DefaultControllerListener listener{nullptr};
	PlayerInventory* ring = scene.ring();

	KeyedRing()
	{
		// The player stands, with its states, as the level's set-up leaves it.
		scene.player->setWorld(scene.level.world);
		scene.player->createView();
		setKeyboardControlScheme(1);
		listener.setPlayer(scene.player);
		// The callback captures this, so a KeyedRing must stay where it was built; a copy or a
		// move would leave the listener asking the old object.
		listener.inventoryOpen = [this]() { return ring && ring->isOpen(); };
		listener.watchInventory(ring);
		frames(60);
	}
	void key(GameKeyCode code, int state)
	{
		ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, code, state, 1.0f);
		listener.onKeyEvent(&event);
	}
	void mouse(float x)
	{
		MouseKeyEvent event(GK_UNKNOWN, KEY_STATE_HELD, 1.0f, x, 300.0f);
		listener.onKeyEvent(&event);
	}
	// One frame in fixed order: input first, then physics, the ring's animation and the player's
	// skeleton, so a key sent before the call acts within that same frame.
	void frames(int n)
	{
		for (int i = 0; i < n; ++i)
		{
			listener.fixedUpdate(1.0f / 60.0f);
			scene.level.steps(1);
			play(ring, 1.0f / 60.0f);
			if (scene.player->getSkeleton())
				scene.player->getSkeleton()->update(1.0f / 60.0f);
		}
	}
	// An empty slot passes null, which the cast keeps null, so it counts as not shown.
	bool shows(InventoryObject* item) const
	{
		auto* object = dynamic_cast<BaseWorldObject*>(item);
		return object && object->getMainNode() && object->getMainNode()->isVisible();
	}
};
} // namespace

TEST(InventoryReachTest, KeysAndPointerChooseFromTheRingThroughTheLevelListener)
{
	KeyedRing keyed;
	PlayerInventory* ring = keyed.ring;
	ASSERT_NE(ring, nullptr);
	auto* first = keyed.scene.level.find<SpineInventoryObject>("Stranger0");
	auto* fourth = keyed.scene.level.find<SpineInventoryObject>("Stranger2");
	ASSERT_NE(first, nullptr);
	ASSERT_NE(fourth, nullptr);

	// Four items in reach: three go into the ring, the fourth stays where it lies.
	keyed.scene.player->fireHook(Player::onActionMoment);
	EXPECT_EQ(ring->countHeldItems(), 3);
	EXPECT_EQ(fourth->getState(), InWorld);
	// Four flights for three held items: the one that found no free slot is listed too.
	EXPECT_EQ(ring->getLastFlights().size(), 4u);

	// Sent before the ring opens to give the pointer a known starting place; the later move to 470
	// is then 30 to the left of it.
	keyed.mouse(500.0f);
	keyed.key(GK_TAB, KEY_STATE_HELD);
	keyed.frames(40);
	ASSERT_EQ(ring->getRingState(), PlayerInventory::Opened);
	EXPECT_EQ(keyed.scene.player->getStateType(), PlayerStateTypeId::Standing);
	int shown = 0;
	for (int slot = 0; slot < PlayerInventory::kSlots; ++slot)
		shown += keyed.shows(ring->getItemInSlot(slot)) ? 1 : 0;
	EXPECT_EQ(shown, 3);

	// The pointer moved a little left highlights the middle choice.
	keyed.mouse(470.0f);
	keyed.frames(1);
	EXPECT_EQ(ring->getHighlightedSlot(), 1);

	// The middle item is one the chest does not want: it falls at the player's feet; the rest of
	// the ring stays as it was and the ring stays open.
	ASSERT_EQ(ring->slotOf(first), 1);
	keyed.key(GK_UP_ARROW, KEY_STATE_HELD);
	keyed.frames(1);
	// The press and the release fall on different frames, so the listener gets a frame in which
	// the key is down.
	keyed.key(GK_UP_ARROW, KEY_STATE_RELEASED);
	keyed.frames(3);
	EXPECT_EQ(first->getState(), InWorld);
	EXPECT_EQ(ring->slotOf(first), -1);
	EXPECT_EQ(ring->slotOf(keyed.scene.key), 0);
	EXPECT_EQ(ring->countHeldItems(), 2);
	EXPECT_EQ(ring->getRingState(), PlayerInventory::Opened);
	EXPECT_EQ(keyed.scene.level.started("ITEM_DROP"), 1);
	EXPECT_EQ(keyed.scene.level.started("ITEM_USE"), 0);

	// The key in the first choice goes to the chest. The key's highlight holds: the pointer
	// counts from where it was when the key was pressed.
	keyed.key(GK_LEFT_ARROW, KEY_STATE_HELD);
	keyed.frames(1);
	keyed.key(GK_LEFT_ARROW, KEY_STATE_RELEASED);
	keyed.frames(5);
	EXPECT_EQ(keyed.scene.key->getState(), Hidden);
	EXPECT_TRUE(keyed.scene.chest->isItemUsed(keyed.scene.key));
	EXPECT_EQ(keyed.scene.level.started("ITEM_USE"), 1);
	EXPECT_EQ(ring->getHighlightedSlot(), 0);

	// The ring stays open while Tab is held, and letting go closes it. Forty frames let the
	// closing animation finish.
	keyed.key(GK_TAB, KEY_STATE_RELEASED);
	keyed.frames(40);
	EXPECT_FALSE(ring->isOpen());
	EXPECT_EQ(ring->getRingState(), PlayerInventory::Closed);
	// Of the three items taken, Stranger0 was dropped and the key went to the chest, which leaves
	// one.
	EXPECT_EQ(ring->countHeldItems(), 1);
}
