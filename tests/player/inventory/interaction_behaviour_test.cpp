/*
 * Drives the player's Action and the inventory ring against real level objects and checks how
 * script hooks wrap what those objects do. An Action reaches the objects around the player; an
 * item chosen in the ring is offered to the spot, and a later Action asks for it back. Hooks and
 * object callbacks write their names into one shared log, so comparing the whole string checks
 * order as well as absence. Item states and play reports then confirm the outcome. Interactions
 * must be set up and the world stepped once before the first Action.
 */
#include "level/logic/LevelInteractions.h"
#include "objects/ObjectTestSupport.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "support/PlayReportProbe.h"

#include <memory>
#include <string>

using namespace objecttest;

namespace
{
/// An object of the given registry key whose one applicable zone around the player carries the
/// interaction configuration.
void addReachable(SceneBuilder& scene, const std::string& key, int id, const std::string& name,
                  const std::string& configuration)
{
	// The position is fixed, so objects added by separate calls share one place and a single
	// Action can reach them all.
	const int body = addObjectBody(scene, 0, b2Vec2(0.5f, 1.0f), key, id, name);
	addInteractionZone(scene, body, key, id, configuration);
}

/// The player at a spot that takes the key; the key lies at the player's feet and a gift that
/// scripts may hand out is hidden far away.
SceneBuilder spotScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	addPickUpItem(scene, 5, "Key", b2Vec2(0.3f, 1.0f), "InWorld", "KEY");
	addPickUpItem(scene, 6, "Gift", b2Vec2(8.0f, 1.0f), "Hidden", "KEY");
	// The GUID ends in the id 5 given to the Key above, and the two must change together. The Gift
	// is not listed, so it can only arrive through a hook's answer.
	addReachable(scene, "ActionEventBody", 7, "Spot", R"({"Type": "Inventory", "InteractionInventoryObjects": [
		{"GUID": "SpineInventoryObject_5", "Action": "All"}]})");
	return scene;
}

/// The loaded spot scene with the level's interactions set up, as the level does it.
struct SpotLevel
{
	SpotLevel() : level(spotScene(), {}, "spot.json")
	{
		interactions.setup();
		// Box2D reports new contacts during a world step, so without this step the first Action
		// would find nothing in reach.
		level.steps(1);
	}

	/// The player's Action reaches what is in reach.
	void act() { player->fireHook(Player::onActionMoment); }
	/// The key goes from the ground into the ring and from there to the spot.
	void putKeyIntoSpot()
	{
		// The order matters: the Action picks the key up, and only then does slotOf return a real
		// slot, since an item outside the ring gives -1. The ring must be open because a closed
		// one hands nothing out.
		act();
		ring()->open();
		ring()->chooseSlot(ring()->slotOf(key));
	}
	PlayerInventory* ring() const { return interactions.getInventory(); }

	// Declaration order is part of the set-up: the level is built first, the lookups below search
	// it, and interactions takes the player found there. Moving the level down would make the
	// lookups use an unbuilt object.
	Level level;
	Player* player = level.find<Player>("Player");
	SpineInventoryObject* key = level.find<SpineInventoryObject>("Key");
	SpineInventoryObject* gift = level.find<SpineInventoryObject>("Gift");
	ActionEventBody* spot = level.find<ActionEventBody>("Spot");
	LevelInteractions interactions{player, level.world};
	std::string log;
};

/// An answer of the given state, logged under the hook's name.
InteractionActionState* answer(std::string& log, const char* hook, int state, InventoryObject* item = nullptr)
{
	log += std::string(hook) + " ";
	auto* made = new InteractionActionState(state);
	// Without an item the set stays empty, so the answer carries only its state.
	if (item)
		made->items.insert(item);
	return made;
}
} // namespace

// Each case gets a fresh scene and a single Action. With a failing condition the log is "before
// condition ": the before hook has already run when the veto falls, while the action and the after
// hook are skipped.
TEST(InteractionBehaviourTest, ActionBehaviourRunsAroundTheObjectsActionOrVetoesIt)
{
	// Unset means that no condition is installed, which is a different case from 1, where a
	// condition runs, logs itself and holds.
	constexpr int kUnset = -1;
	struct Case
	{
		const char* name;
		int behaviour; // 0 none, 1 the plain one, 2 the script's wrap
		bool before;
		int condition; // kUnset, 0 false, 1 true
		bool after;
		const char* expected;
	};
	const Case cases[] = {
		{"no behaviour", 0, false, kUnset, false, "action "},
		{"the plain behaviour lets the object act", 1, false, kUnset, false, "action "},
		{"a wrap with no hooks acts like none", 2, false, kUnset, false, "action "},
		{"before and after around the action", 2, true, kUnset, true, "before action after "},
		{"a condition that holds", 2, true, 1, true, "before condition action after "},
		{"a condition that fails vetoes the action and after", 2, true, 0, true, "before condition "},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		PlayReportProbe report;
		SpotLevel scene;
		ASSERT_NE(scene.spot, nullptr);
		std::string& log = scene.log;
		scene.spot->action = [&log]() { log += "action "; };
		// The spot inherits a behaviour from both its action side and its inventory side, so the
		// base class has to be named to pick the right one.
		if (c.behaviour == 1)
			scene.spot->InteractionActionObject::behaviour = std::make_unique<InteractionActionObjectBehavior>();
		if (c.behaviour == 2)
		{
			auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
			if (c.before)
				wrap->before = [&log]() { log += "before "; };
			if (c.condition != kUnset)
				wrap->condition = [&log, c]() {
					log += "condition ";
					return c.condition == 1;
				};
			if (c.after)
				wrap->after = [&log]() { log += "after "; };
			scene.spot->InteractionActionObject::behaviour = std::move(wrap);
		}
		scene.act();
		EXPECT_EQ(log, c.expected);
		// Only an action the object really ran counts as the player's use of it.
		const bool acted = std::string(c.expected).find("action") != std::string::npos;
		// The expected text decides this too: "before condition " contains no "action", so no use
		// may be reported.
		EXPECT_EQ(report.used("Spot", PlayReport::kActed), acted);
	}
}

TEST(InteractionBehaviourTest, ARefusedActionSucceedsOnceTheConditionChanges)
{
	SpotLevel scene;
	int actions = 0;
	bool ready = false;
	scene.spot->action = [&actions]() { ++actions; };
	auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	// The flag is captured by reference, so changing it later reaches the wrap already installed.
	// The condition is asked anew on each Action, and a veto does not use the object up.
	wrap->condition = [&ready]() { return ready; };
	scene.spot->InteractionActionObject::behaviour = std::move(wrap);
	scene.act();
	EXPECT_EQ(actions, 0);
	ready = true;
	scene.act();
	EXPECT_EQ(actions, 1);
}

// The chosen item passes through beforeUse, use, the object's own answer and afterUse, and a stop
// or a refusal ends the chain there. When use goes on but the object refuses, the log ends at
// "accept ", the key drops into the world and no ITEM_USE starts.
TEST(InteractionBehaviourTest, UseHooksDecideWhetherTheChosenItemIsTaken)
{
	constexpr int kUnset = -1;
	struct Case
	{
		const char* name;
		bool behaviour;
		int use; // kUnset or the state the use hook answers
		bool accepts;
		bool applied;
		const char* expected;
	};
	const Case cases[] = {
		{"no behaviour, the object takes it", false, kUnset, true, true, "accept "},
		{"no behaviour, the object refuses", false, kUnset, false, false, "accept "},
		{"without a use hook the object decides", true, kUnset, true, true, "beforeUse accept afterUse "},
		{"use vetoes before the object is asked", true, InteractionActionState::kStop, true, false,
		 "beforeUse use "},
		{"use goes on and the object takes it", true, InteractionActionState::kGoOn, true, true,
		 "beforeUse use accept afterUse "},
		{"use goes on but the object refuses: no after", true, InteractionActionState::kGoOn, false, false,
		 "beforeUse use accept "},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The probe has to exist before the key is handed over, because the pick-up from the
		// ground is checked as well.
		PlayReportProbe report;
		SpotLevel scene;
		std::string& log = scene.log;
		InventoryObject* key = scene.key;
		scene.spot->acceptCondition = [&log, c]() {
			log += "accept ";
			return c.accepts;
		};
		if (c.behaviour)
		{
			auto wrap = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
			// This hook answers kStop in every case, yet the later steps are still expected: only
			// the state from the use hook can veto.
			wrap->beforeUse = [&log]() { return answer(log, "beforeUse", InteractionActionState::kStop); };
			if (c.use != kUnset)
				wrap->use = [&log, c, key](InventoryObject* item) {
					EXPECT_EQ(item, key);
					return answer(log, "use", c.use);
				};
			wrap->afterUse = [&log, key](InventoryObject* item) {
				EXPECT_EQ(item, key);
				return answer(log, "afterUse", InteractionActionState::kStop);
			};
			scene.spot->InteractionInventoryObject::behaviour = std::move(wrap);
		}
		scene.putKeyIntoSpot();
		EXPECT_EQ(log, c.expected);
		// A refusal through the ring leaves the record free, unlike tryUseItem, which takes the
		// record even when the object refuses.
		EXPECT_EQ(scene.spot->isItemUsed(scene.key), c.applied);
		// A refused key falls at the player's feet.
		EXPECT_EQ(scene.key->getState(), c.applied ? Hidden : InWorld);
		EXPECT_EQ(scene.level.started("ITEM_USE"), c.applied ? 1 : 0);
		EXPECT_TRUE(report.used("Key", PlayReport::kPickedUp));
		EXPECT_EQ(report.used("Spot", PlayReport::kItemUsed), c.applied) << "a refused item is no use";
	}
}

// The key is already in the spot when the Action asks for items back. If give goes on and the
// object is unwilling, the gift from the hook still arrives, the key stays used and afterGive is
// skipped.
TEST(InteractionBehaviourTest, GiveHooksDecideWhatTheActionBringsBack)
{
	constexpr int kUnset = -1;
	struct Case
	{
		const char* name;
		bool behaviour;
		int give; // kUnset or the state the give hook answers (it hands out the gift)
		bool gives;
		bool afterGiveHandsGift;
		bool keyBack;
		bool giftBack;
		const char* expected;
	};
	const Case cases[] = {
		{"no behaviour gives the key back", false, kUnset, true, false, true, false, "gives "},
		{"no behaviour, unwilling", false, kUnset, false, false, false, false, "gives "},
		{"give vetoes everything, even the used key", true, InteractionActionState::kStop, true, false, false,
		 false, "beforeGive give "},
		{"give hands out the gift and lets the object give", true, InteractionActionState::kGoOn, true, false,
		 true, true, "beforeGive give gives afterGive "},
		{"give goes on, the object is unwilling: the gift only", true, InteractionActionState::kGoOn, false,
		 false, false, true, "beforeGive give gives "},
		{"without a give hook the object decides and after hands out", true, kUnset, true, true, true, true,
		 "beforeGive gives afterGive "},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		SpotLevel scene;
		// The hand-over comes before the probe and the hooks, so the log and the reports cover the
		// giving back alone.
		scene.putKeyIntoSpot();
		ASSERT_TRUE(scene.spot->isItemUsed(scene.key));
		PlayReportProbe report;
		std::string& log = scene.log;
		InventoryObject* gift = scene.gift;
		scene.spot->giveCondition = [&log, c]() {
			log += "gives ";
			return c.gives;
		};
		if (c.behaviour)
		{
			auto wrap = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
			wrap->beforeGive = [&log]() { return answer(log, "beforeGive", InteractionActionState::kStop); };
			// The gift is in the answer even when the state is kStop. In that case it must stay
			// Hidden, which shows that a veto drops the hook's own items too.
			if (c.give != kUnset)
				wrap->give = [&log, c, gift]() { return answer(log, "give", c.give, gift); };
			// Items in this answer are handed out although its state is kStop, so here the state
			// does not hold anything back.
			wrap->afterGive = [&log, c, gift]() {
				return answer(log, "afterGive", InteractionActionState::kStop, c.afterGiveHandsGift ? gift : nullptr);
			};
			scene.spot->InteractionInventoryObject::behaviour = std::move(wrap);
		}
		scene.act();
		EXPECT_EQ(log, c.expected);
		EXPECT_EQ(scene.key->getState(), c.keyBack ? InInventory : Hidden);
		// The key is in one place only: back in the ring with its record free, or still hidden
		// with its record used.
		EXPECT_EQ(scene.spot->isItemUsed(scene.key), !c.keyBack);
		EXPECT_EQ(scene.gift->getState(), c.giftBack ? InInventory : Hidden);
		// A gift alone counts as taking an item, even if the key stays in the spot.
		EXPECT_EQ(report.used("Spot", PlayReport::kItemTaken), c.keyBack || c.giftBack);
		EXPECT_FALSE(report.used("Key", PlayReport::kPickedUp)) << "taken from the spot, not from the ground";
	}
}

TEST(InteractionBehaviourTest, ATakenBackItemComesOutIntoTheWorldNotIntoTheRing)
{
	SpotLevel scene;
	scene.putKeyIntoSpot();
	ASSERT_EQ(scene.key->getState(), Hidden);

	// An unwilling object must leave everything as it was: the call answers false, the key stays
	// hidden and its record stays used.
	scene.spot->giveCondition = []() { return false; };
	EXPECT_FALSE(scene.spot->takeBackItem(scene.key));
	EXPECT_EQ(scene.key->getState(), Hidden);
	EXPECT_TRUE(scene.spot->isItemUsed(scene.key));

	// With no condition set the object agrees to give.
	scene.spot->giveCondition = nullptr;
	// The key is moved to the player while still hidden, so that it comes out within reach of the
	// Action below.
	scene.key->placeAtBody(scene.player->getMainBody());
	EXPECT_TRUE(scene.spot->takeBackItem(scene.key));
	EXPECT_EQ(scene.key->getState(), InWorld);
	EXPECT_FALSE(scene.spot->isItemUsed(scene.key));
	EXPECT_EQ(scene.ring()->slotOf(scene.key), -1);
	EXPECT_TRUE(scene.key->getMainBody()->IsEnabled());
	// Lying in the world again, the player picks it up as any item.
	scene.level.steps(1);
	// A body that is enabled again gets its contacts in the next world step, which is why the step
	// comes before this Action.
	scene.act();
	EXPECT_EQ(scene.key->getState(), InInventory);

	// A carried item is not the object's to take back: it stays in the ring.
	EXPECT_FALSE(scene.spot->takeBackItem(scene.key));
	EXPECT_EQ(scene.key->getState(), InInventory);
	EXPECT_NE(scene.ring()->slotOf(scene.key), -1);
}

TEST(InteractionBehaviourTest, ScriptHandOverTakesTheRecordAndHidesAnAcceptedItem)
{
	for (const bool accepts : {false, true})
	{
		SCOPED_TRACE(accepts ? "accepted" : "refused");
		SpotLevel scene;
		int applied = 0;
		scene.spot->onItemApplied = [&applied](InventoryObject*) { ++applied; };
		scene.spot->acceptCondition = [accepts]() { return accepts; };
		// Unlike a choice in the ring, this call takes the record first and lets the answer decide
		// only about the item: accepted, the key is hidden and its body disabled; refused, it
		// keeps lying in the world.
		scene.spot->tryUseItem(scene.key);
		EXPECT_TRUE(scene.spot->isItemUsed(scene.key)) << "the record is taken whatever the answer";
		EXPECT_EQ(scene.key->getState(), accepts ? Hidden : InWorld);
		EXPECT_EQ(scene.key->getMainBody()->IsEnabled(), !accepts);
		// A taken record is not offered again.
		scene.spot->acceptCondition = []() { return true; };
		// The object would now accept, so a refused key that stays InWorld proves that the second
		// call never offered it.
		scene.spot->tryUseItem(scene.key);
		EXPECT_EQ(scene.key->getState(), accepts ? Hidden : InWorld);
		// The applied callback stays silent on this path, for accepted and refused items alike.
		EXPECT_EQ(applied, 0);
	}
}

namespace
{
/// The player at the lighthouse and at the Home door, both reachable by the Action.
SceneBuilder landmarksScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	// Both objects stand in the same place and list no items, so one Action runs both of them.
	addReachable(scene, "Lighthouse", 8, "Lighthouse", R"({"Type": "Action"})");
	addReachable(scene, "Home", 9, "Home", R"({"Type": "Action"})");
	return scene;
}
} // namespace

TEST(InteractionBehaviourTest, ThePlayerActsOnTheLighthouseAndTheHomeDoor)
{
	Level level(landmarksScene(), {}, "landmarks.json");
	auto* player = level.find<Player>("Player");
	auto* lighthouse = level.find<Lighthouse>("Lighthouse");
	auto* home = level.find<Home>("Home");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(lighthouse, nullptr);
	ASSERT_NE(home, nullptr);
	// Declared after the level, so it is destroyed before the world and the player it was given.
	LevelInteractions interactions(player, level.world);
	interactions.setup();
	level.steps(1);

	int lighthouseActions = 0;
	int homeActions = 0;
	std::string log;
	lighthouse->action = [&lighthouseActions]() { ++lighthouseActions; };
	home->action = [&homeActions]() { ++homeActions; };
	// The level's end through the door waits for the door to wait.
	auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	wrap->before = [&log]() { log += "before "; };
	// The state is read at each Action, so the door's later change takes effect without a new
	// wrap.
	wrap->condition = [home]() { return home->getHomeState() == 1; };
	wrap->after = [&log]() { log += "after "; };
	home->behaviour = std::move(wrap);

	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(lighthouseActions, 1);
	EXPECT_EQ(homeActions, 1);
	EXPECT_EQ(log, "before after ");

	// This takes the door out of state 1. The next Action still reaches both objects: the
	// lighthouse count goes to 2, while the door logs "before " again, fails its condition and
	// stays at 1.
	home->setLight();
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(lighthouseActions, 2);
	EXPECT_EQ(homeActions, 1);
	EXPECT_EQ(log, "before after before ");
}

TEST(InteractionBehaviourTest, AnItemsActionWrapRunsWhenThePlayerPicksItUp)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	const int dynamite = addPickUpItem(scene, 5, "Dynamite", b2Vec2(0.3f, 1.0f), "InWorld", "DYNAMITE_BRICK");
	// The zone sits on the item's own body under the same key and id, so the item is both
	// something to pick up and something to act on.
	addInteractionZone(scene, dynamite, "SpineInventoryObject", 5, R"({"Type": "Action"})", 0.3f, 0.3f);
	Level level(scene, {}, "dynamite.json");
	auto* player = level.find<Player>("Player");
	auto* item = level.find<SpineInventoryObject>("Dynamite");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(item, nullptr);
	LevelInteractions interactions(player, level.world);
	interactions.setup();
	level.steps(1);

	int after = 0;
	auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	// Only the after hook is set; with no condition there is nothing to veto, so it runs once for
	// the one Action.
	wrap->after = [&after]() { ++after; };
	item->behaviour = std::move(wrap);
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(after, 1);
	// The wrap must not replace the pick-up: the same Action also puts the item into the ring.
	EXPECT_EQ(item->getState(), InInventory);
}
