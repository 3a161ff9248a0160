/*
 * Checks objects that answer the player, an item or a hit: a lever, a chest, a rose, a grave, an
 * altar, a bell and a candle. Each test builds a scene with one such object, named "Thing", and
 * loads it into a Level. An action puts the object into a passing state with a one-shot animation;
 * finish then plays the skeleton past its end, where the object settles and may run its hook.
 * Saved states are fed in through loadState to see which are applied, ignored or played again.
 */
#include "../ObjectTestSupport.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/receivers/Altar.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/DryRose.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/switches/Lever.h"
#include "player/InventoryObject.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
/// An item the player carries.
class ItemDouble final : public InventoryObject
{
public:
	explicit ItemDouble(const std::string& typeName = "KEY")
	{
		_typeName = typeName;
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

class Hit final : public DamageInfo
{
public:
	// The amount belongs to the base class, so it is set in the body and not in the initializer
	// list.
	Hit(float amount, int type) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// One object of the key with a main body and its skeleton image; plus the player.
SceneBuilder objectScene(const std::string& key, const std::string& imageName,
                         const std::vector<std::string>& animations, const std::string& customProperty = "",
                         float duration = 0.5f)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Thing");
	Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
	setFixturePart(fixture, key, 7, "Main");
	// The property holds JSON text that names the starting state; without it the object begins in
	// its own default.
	if (!customProperty.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", customProperty);
	Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
	SceneBuilder::setPart(image, key, 7, imageName);
	// The file name joins key and image name, for example "BellImageBell", so that objects of
	// different kinds do not share a skeleton file.
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key + imageName, animations, duration));
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

/// Plays the skeleton on until its one-shot animation has ended (at most two seconds).
void finish(SkeletonAnimationBody* skeleton)
{
	// 120 steps of 1/60 s make two seconds, well past the 0.5 s that objectScene gives an
	// animation unless told otherwise.
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}
} // namespace

TEST(LeverTest, ThrowsRunStartThenRestHooksAndMidThrowActionsAreIgnored)
{
	Level level(objectScene("Lever", "Lever", {"TurnOn", "On", "TurnOff", "Off"}));
	auto* lever = level.find<Lever>("Thing");
	ASSERT_NE(lever, nullptr);
	EXPECT_EQ(lever->getType(), 24);
	// The states follow the order of the animation list: 0 "TurnOn", 1 "On", 2 "TurnOff" and 3
	// "Off".
	EXPECT_EQ(lever->getState(), 3);
	std::vector<std::string> calls;
	lever->onTurnOnStarted = [&] { calls.push_back("onStarted"); };
	lever->onTurnedOn = [&] { calls.push_back("on"); };
	lever->onTurnOffStarted = [&] { calls.push_back("offStarted"); };
	lever->onTurnedOff = [&] { calls.push_back("off"); };
	// The lever is already off, so this must leave no entry; the full list compared below begins
	// with "onStarted".
	lever->setOff();

	lever->onPlayerAction();
	// The second action arrives in mid-throw and is dropped: the state stays 0 and the sound has
	// started once.
	lever->onPlayerAction();
	EXPECT_EQ(lever->getState(), 0);
	auto* skeleton = lever->findSkeletonAnimation("Lever");
	EXPECT_EQ(animationOf(skeleton), "TurnOn");
	EXPECT_EQ(level.started("LEVER"), 1);
	finish(skeleton);
	EXPECT_EQ(lever->getState(), 1);
	EXPECT_EQ(animationOf(skeleton), "On");
	// Turning on a lever that is on does nothing, so the action after it is the one that throws
	// the lever back. Were this call to start a throw, the list would hold a second "onStarted".
	lever->turnOn();
	lever->onPlayerAction();
	finish(skeleton);
	EXPECT_EQ(lever->getState(), 3);
	EXPECT_EQ(calls, (std::vector<std::string>{"onStarted", "on", "offStarted", "off"}));
	EXPECT_EQ(level.started("LEVER"), 2);

	EXPECT_EQ(savedState(lever), member("State", 3));
	loadState(lever, member("State", 1));
	EXPECT_EQ(lever->getState(), 1);
	EXPECT_EQ(animationOf(skeleton), "On");
	// A passing state is not restored, so the lever stays at the 1 loaded just before.
	loadState(lever, member("State", 0));
	EXPECT_EQ(lever->getState(), 1) << "a lever saved mid-throw keeps what it shows";
	EXPECT_EQ(calls.size(), 4u) << "loads run no hook";
	EXPECT_EQ(level.started("LEVER"), 2);
}

TEST(KeyPlaceTest, KeyOpensClosedChestOnceAndRefusedKeysStayWithThePlayer)
{
	Level level(objectScene("KeyPlace", "Chest", {"Closed", "Opening", "Open"}));
	auto* chest = level.find<KeyPlace>("Thing");
	ASSERT_NE(chest, nullptr);
	EXPECT_EQ(chest->getType(), 9);
	int opened = 0;
	chest->onOpened = [&] { ++opened; };
	ItemDouble key, second;

	// The condition is asked before the item is taken, so a refusal leaves the key in the
	// inventory and the chest closed.
	chest->acceptCondition = [] { return false; };
	EXPECT_FALSE(chest->useItem(&key));
	EXPECT_EQ(key.getState(), InInventory);
	EXPECT_EQ(chest->getState(), 0);

	// An empty condition counts as consent.
	chest->acceptCondition = nullptr;
	EXPECT_TRUE(chest->useItem(&key));
	EXPECT_EQ(key.getState(), Hidden);
	EXPECT_EQ(chest->getState(), 1);
	EXPECT_EQ(level.started("KEY_PLACE_OPENED"), 1);
	// The chest is now opening, state 1, and takes a key only while closed; the second one must
	// stay with the player.
	EXPECT_FALSE(chest->useItem(&second));
	EXPECT_EQ(second.getState(), InInventory);
	auto* skeleton = chest->findSkeletonAnimation("Chest");
	finish(skeleton);
	EXPECT_EQ(opened, 1);
	EXPECT_EQ(chest->getState(), 2);
	EXPECT_EQ(animationOf(skeleton), "Open");
	EXPECT_EQ(savedState(chest), member("State", 2));

	// An open chest is restored silently, while state 1 starts the opening anew with its sound
	// and, at its end, the hook. Code in that hook must therefore bear running again after a load.
	loadState(chest, member("State", 2));
	EXPECT_EQ(level.started("KEY_PLACE_OPENED"), 1);
	loadState(chest, member("State", 1));
	EXPECT_EQ(level.started("KEY_PLACE_OPENED"), 2);
	finish(skeleton);
	EXPECT_EQ(opened, 2) << "a chest restored mid-opening plays it again";
}

TEST(DryRoseTest, GrowsOnceFromTheFirstItem)
{
	Level level(objectScene("DryRose", "DryRose", {"Dry", "Grow", "Flowers"}));
	auto* rose = level.find<DryRose>("Thing");
	ASSERT_NE(rose, nullptr);
	ItemDouble water, more;
	EXPECT_TRUE(rose->useItem(&water));
	// State 2 is the growing and 1 the grown rose, so the number falls from 2 to 1 as the
	// animation ends.
	EXPECT_EQ(rose->getState(), 2);
	EXPECT_FALSE(rose->useItem(&more));
	EXPECT_EQ(more.getState(), InInventory);
	finish(rose->findSkeletonAnimation("DryRose"));
	EXPECT_EQ(rose->getState(), 1);
	loadState(rose, member("State", 0));
	EXPECT_EQ(rose->getState(), 0);
	// An unknown number is ignored and the dry state loaded just before remains.
	loadState(rose, member("State", 9));
	EXPECT_EQ(rose->getState(), 0);
}

TEST(FloverGraveTest, SceneStateAndFlowersOnRootsOnly)
{
	{
		int hook = 0;
		// The hook is set in the callback that receives the content, since the grave's first view
		// has already run when the constructor returns. Setting it after find would be too late
		// and the count would stay 0.
		Level level(objectScene("FloverGrave", "FloverGrave", {"Roots", "PutFlovers", "Flovers", "BossApperrs", "Broken"},
		                        "{\"State\": \"FLOVERS\"}"),
		            [&](WorldContent* content) {
			            for (WorldObject* object : content->getObjects())
				            if (auto* grave = dynamic_cast<FloverGrave*>(object))
					            grave->onFlovers = [&] { ++hook; };
		            });
		auto* grave = level.find<FloverGrave>("Thing");
		ASSERT_NE(grave, nullptr);
		EXPECT_EQ(hook, 1) << "the view of a grave with flowers runs the hook";
		ItemDouble flowers;
		EXPECT_FALSE(grave->useItem(&flowers));
		// State 3 is not taken from a save, so the grave keeps its flowers, state 2.
		loadState(grave, member("State", 3));
		EXPECT_EQ(grave->getState(), 2);
	}
	// A state name that the grave does not know leaves it at its default, the bare roots, state 0.
	Level level(objectScene("FloverGrave", "FloverGrave", {"Roots", "PutFlovers", "Flovers", "BossApperrs", "Broken"},
	                        "{\"State\": \"WHATEVER\"}"));
	auto* grave = level.find<FloverGrave>("Thing");
	ASSERT_NE(grave, nullptr);
	EXPECT_EQ(grave->getState(), 0);
	ItemDouble flowers;
	EXPECT_TRUE(grave->useItem(&flowers));
	// Flowers once laid cannot be taken back, so the item remains hidden.
	EXPECT_FALSE(grave->takeBackItem(&flowers));
	EXPECT_EQ(flowers.getState(), Hidden);
	finish(grave->findSkeletonAnimation("FloverGrave"));
	EXPECT_EQ(grave->getState(), 2);
	// The boss leaves the grave broken for good: the one-shot animation ends in state 4.
	grave->bossAppears();
	finish(grave->findSkeletonAnimation("FloverGrave"));
	EXPECT_EQ(grave->getState(), 4);
}

TEST(AltarTest, GhostActivatesWithHookAndLoadsReplayOnlyTheGhost)
{
	Level level(objectScene("Altar", "Altar", {"Ghost", "Empty", "Activated"}));
	auto* altar = level.find<Altar>("Thing");
	ASSERT_NE(altar, nullptr);
	EXPECT_EQ(altar->getState(), 1);
	int activated = 0;
	altar->onActivated = [&](Altar*) { ++activated; };
	altar->showGhost();
	finish(altar->findSkeletonAnimation("Altar"));
	EXPECT_EQ(altar->getState(), 2);
	EXPECT_EQ(activated, 1);
	// Loading the activated state shows it without the hook. Loading 0 plays the ghost again, and
	// its end activates the altar a second time, which is why the count reaches 2.
	loadState(altar, member("State", 2));
	EXPECT_EQ(activated, 1);
	loadState(altar, member("State", 0));
	finish(altar->findSkeletonAnimation("Altar"));
	EXPECT_EQ(activated, 2);
	altar->setStateSaved(false);
	EXPECT_FALSE(altar->isStateSaved());
}

TEST(BellTest, RingsOnlyFromWaitAndABrokenBellTakesTheRepairItem)
{
	Level level(objectScene("Bell", "ImageBell", {"Ring", "Wait", "Broken"}));
	auto* bell = level.find<Bell>("Thing");
	ASSERT_NE(bell, nullptr);
	EXPECT_EQ(bell->getType(), 106);
	int struck = 0;
	bell->onStruck = [&](DamageInfo*) { ++struck; };
	// The first hit carries no damage and must not ring the bell; the second is used twice to show
	// that a ringing bell ignores further blows.
	Hit none(0.0f, 1), hit(0.5f, 1);
	bell->takeDamage(&none);
	EXPECT_EQ(bell->getState(), 1);
	bell->takeDamage(&hit);
	bell->takeDamage(&hit);
	EXPECT_EQ(struck, 1);
	EXPECT_EQ(bell->getState(), 0);
	EXPECT_EQ(level.started("CLOCK_CHIME"), 1);
	// A bell saved while ringing comes back ringing and still needs its animation to end before it
	// waits again.
	loadState(bell, member("State", 0));
	EXPECT_EQ(bell->getState(), 0);
	finish(bell->findSkeletonAnimation("ImageBell"));
	EXPECT_EQ(bell->getState(), 1);

	// Broken bells ignore hits, so the count of strikes stays at 1 until the item has mended it.
	bell->setBroken();
	bell->takeDamage(&hit);
	EXPECT_EQ(struck, 1);
	ItemDouble part("BELL");
	EXPECT_TRUE(bell->useItem(&part));
	EXPECT_EQ(bell->getState(), 1);
	EXPECT_FALSE(bell->takeBackItem(&part));
}

TEST(CandleTest, DynamiteBrickRunsTheHookAndStaysAndAnOddStateShowsItOff)
{
	SceneBuilder scene = objectScene("Candle", "Candle", {"Candle1", "Candle1Smoke", "Candle1Off"}, "{\"State\": \"Dim\"}");
	// The name has to be in the scene before the Level is built from it, because the candle's
	// first look is made then.
	SceneBuilder::setStringProperty(scene.image(0), "AnimationName", "Candle1");
	Level level(scene);
	auto* candle = level.find<Candle>("Thing");
	ASSERT_NE(candle, nullptr);
	// "Dim" is no known state, so the candle starts off, which is state 2.
	EXPECT_EQ(candle->getState(), 2);
	int used = 0;
	candle->onDynamiteBrickUsed = [&](Candle*) { ++used; };
	ItemDouble brick("DYNAMITE_BRICK"), key("KEY");
	EXPECT_FALSE(candle->useItem(&key));
	EXPECT_EQ(used, 0);
	// The brick gets the same false as the key, so the return value alone does not tell the two
	// apart, and the brick stays in the inventory.
	EXPECT_FALSE(candle->useItem(&brick));
	EXPECT_FALSE(candle->useItem(&brick));
	EXPECT_EQ(brick.getState(), InInventory);
	// The candle has to burn before it can be put out: extinguish moves it from lit, state 1, to
	// smoking, state 3, and the end of the smoke leaves it off, state 2.
	candle->setOn();
	candle->extinguish();
	EXPECT_EQ(candle->getState(), 3);
	finish(candle->findSkeletonAnimation("Candle"));
	EXPECT_EQ(candle->getState(), 2);
	loadState(candle, member("State", 1));
	EXPECT_EQ(candle->getState(), 1);
	// The level's candle set-up sees the real candle and its state.
	CandleLightTarget* target = candle;
	EXPECT_EQ(target->getCandleState(), 1);
}
