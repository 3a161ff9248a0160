/*
 * Puts switches, buttons and battery-driven machines through player actions, items and loads, and
 * checks their states, hooks and sounds. Each scene holds one such object named "Thing", whose
 * skeleton carries the animations the object asks for by name. An action or item changes the state
 * and may start an animation, and for a turn or push the end of that animation settles the object
 * in its next state. The tests therefore advance the skeleton by hand, usually with finish(),
 * between an action and the checks on its outcome. State numbers differ from class to class, so a
 * number has meaning just within its own test.
 */
#include "../ObjectTestSupport.h"

#include "app/services/Logger.h"
#include "objects/receivers/PowerCage.h"
#include "objects/switches/Button.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PowerSwitcher.h"
#include "objects/switches/Switcher.h"
#include "objects/switches/SwitcherCoin.h"
#include "objects/switches/UpdownSwitcher.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"
#include "support/PlayReportProbe.h"

using namespace objecttest;

namespace
{
// An inventory item without a body or a picture. The overrides do nothing, so a test sees just the
// type name and the state that the object under test gives it.
class ItemDouble final : public InventoryObject
{
public:
	explicit ItemDouble(const std::string& typeName = "KEY")
	{
		_typeName = typeName;
		// Starting in the inventory lets a test prove a refusal: an item that was not taken must
		// still be in this state.
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

/// One object of the key with a main body and its skeleton image; plus the player.
SceneBuilder objectScene(const std::string& key, const std::string& imageName,
                         const std::vector<std::string>& animations, const std::string& customProperty = "",
                         float duration = 0.5f)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	// The key serves as the object's type here and again on the fixture and the image, which ties
	// all three to one object.
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Thing");
	Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
	setFixturePart(fixture, key, 7, "Main");
	if (!customProperty.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", customProperty);
	Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
	SceneBuilder::setPart(image, key, 7, imageName);
	// The file name joins key and image name, so different kinds of object do not overwrite each
	// other's skeleton. The listed animations share one duration.
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key + imageName, animations, duration));
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

std::string animationOf(SkeletonAnimationBody* skeleton)
{
	// A missing skeleton and an idle track both give an empty name, so a caller can compare
	// without checking for null.
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

void finish(SkeletonAnimationBody* skeleton)
{
	// Two seconds cover four lengths of the default 0.5 s animation. The small steps also let an
	// animation started by a completion play on. The level itself does not advance.
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}
} // namespace

TEST(PowerSwitcherTest, ActionTurnsAtRestOnlySparksOnceAndHooksRunAtTheTurnsEnd)
{
	Level level(objectScene("PlayerHousePowerSwitcher", "PowerSwitcher", {"On", "Off", "TurnOn", "TurnOff"}));
	auto* power = level.find<PowerSwitcher>("Thing");
	ASSERT_NE(power, nullptr);
	EXPECT_EQ(power->getType(), 38);
	// The states are 0 on, 1 off, 2 turning on and 3 turning off.
	EXPECT_EQ(power->getState(), 1);
	std::vector<std::string> calls;
	power->onTurnedOn = [&] { calls.push_back("on"); };
	power->onTurnedOff = [&] { calls.push_back("off"); };
	auto* skeleton = power->findSkeletonAnimation("PowerSwitcher");

	// The first press starts the turn and the second falls into it. Had the second one counted,
	// the switch would not be in state 2 with TurnOn playing.
	power->onPlayerAction();
	power->onPlayerAction();
	EXPECT_EQ(power->getState(), 2) << "an action mid-turn is ignored";
	EXPECT_EQ(animationOf(skeleton), "TurnOn");
	EXPECT_TRUE(calls.empty());
	finish(skeleton);
	EXPECT_EQ(power->getState(), 0);
	EXPECT_EQ(animationOf(skeleton), "On");
	power->onPlayerAction();
	EXPECT_EQ(power->getState(), 3);
	finish(skeleton);
	power->onPlayerAction();
	finish(skeleton);
	// The three accepted presses give on, off, on. Each turn makes the switch sound, while the
	// sparks come once although the switch was turned on twice.
	EXPECT_EQ(calls, (std::vector<std::string>{"on", "off", "on"}));
	EXPECT_EQ(level.started("SWITCHER_ON_OFF"), 3);
	EXPECT_EQ(level.started("ELECTRIC_SPARCLES"), 1);

	power->setActive(true);
	// The comparison covers the whole record, so a member too many fails as well as a missing one.
	EXPECT_EQ(savedState(power), [] {
		Json::Value v(Json::objectValue);
		v["State"] = 0;
		v["isActive"] = true;
		return v;
	}());
	// A load replays the turn, so the level hears its end again.
	Json::Value saved(Json::objectValue);
	saved["State"] = 3;
	saved["isActive"] = false;
	loadState(power, saved);
	EXPECT_EQ(power->getState(), 3);
	EXPECT_FALSE(power->isActive());
	finish(skeleton);
	EXPECT_EQ(calls.back(), "off");
	// The value 7 names no state. The switch, off since the replayed turn ended, has to be off
	// afterwards.
	loadState(power, member("State", 7));
	EXPECT_EQ(power->getState(), 1);
}

TEST(PowerCageTest, BatteryPowersItTakingItOutCutsItAndAHeldCageTakesOnlyTheCatcherKey)
{
	Level level(objectScene("PowerCage", "image18", {"OnPower", "OffPower"}));
	auto* cage = level.find<PowerCage>("Thing");
	ASSERT_NE(cage, nullptr);
	EXPECT_EQ(cage->getType(), 183);
	// The states are 0 powered, 1 without power and 2 held.
	EXPECT_EQ(cage->getState(), 1);
	auto* skeleton = cage->findSkeletonAnimation("image18");
	EXPECT_EQ(animationOf(skeleton), "OffPower");
	int on = 0, off = 0;
	cage->onPowerOn = [&] { ++on; };
	cage->onPowerOff = [&] { ++off; };

	ItemDouble battery("CATCHER_BATTERY"), other("KEY"), key("CATCHER_KEY");
	// The battery powers the cage at once, with no animation to wait for.
	EXPECT_TRUE(cage->useItem(&battery));
	EXPECT_EQ(cage->getState(), 0);
	EXPECT_EQ(animationOf(skeleton), "OnPower");
	EXPECT_FALSE(cage->useItem(&other));
	// A refused item must be left alone, still in the player's inventory.
	EXPECT_EQ(other.getState(), InInventory);
	EXPECT_TRUE(cage->takeBackItem(&battery));
	EXPECT_EQ(battery.getState(), InWorld);
	EXPECT_EQ(cage->getState(), 1);
	// The cage is empty by now, so a second attempt is refused and must not run the power-off hook
	// again.
	EXPECT_FALSE(cage->takeBackItem(&battery));
	EXPECT_EQ(on, 1);
	EXPECT_EQ(off, 1);

	cage->setLocked();
	EXPECT_EQ(cage->getState(), 2);
	EXPECT_FALSE(cage->useItem(&other));
	EXPECT_TRUE(cage->useItem(&key));
	EXPECT_EQ(cage->getState(), 0);
	EXPECT_EQ(on, 1) << "the catcher key powers the held cage without the hook";

	// The cage is at 0 here, so the order 2, 1, 0 makes each load a real change.
	for (int saved : {2, 1, 0})
	{
		loadState(cage, member("State", saved));
		EXPECT_EQ(cage->getState(), saved);
	}
	// A number past the last state leaves the cage as it was, at 0.
	loadState(cage, member("State", 3));
	EXPECT_EQ(cage->getState(), 0);
	EXPECT_EQ(on, 1);
	EXPECT_EQ(off, 1) << "loads run no hook";
}

TEST(SwitcherTest, BatteryThenActionsTurnItAndTakingTheBatteryBackFollowsTheState)
{
	Level level(objectScene("Switcher", "image2", {"TurningOff", "On", "Off", "TurningOn", "Wait", "BatteryTaken"}));
	auto* switcher = level.find<Switcher>("Thing");
	ASSERT_NE(switcher, nullptr);
	EXPECT_EQ(switcher->getType(), 188);
	// The states are 0 turning off, 1 on, 2 off with a battery, 3 turning on, 4 empty and 5
	// battery being taken.
	EXPECT_EQ(switcher->getState(), 4);
	std::vector<std::string> calls;
	switcher->turnedOnCallback = [&] { calls.push_back("on"); };
	switcher->turnedOffCallback = [&] { calls.push_back("off"); };
	auto* skeleton = switcher->findSkeletonAnimation("image2");
	ItemDouble battery("ELECTRO_BATTERY"), second("ELECTRO_BATTERY");

	switcher->onPlayerAction();
	EXPECT_EQ(switcher->getState(), 4) << "an empty switch does not turn";
	EXPECT_TRUE(switcher->useItem(&battery));
	EXPECT_EQ(switcher->getState(), 2);
	// The slot is full, so a second battery of the right type is refused and stays with the
	// player.
	EXPECT_FALSE(switcher->useItem(&second));
	EXPECT_EQ(second.getState(), InInventory);
	switcher->onPlayerAction();
	EXPECT_EQ(switcher->getState(), 3);
	EXPECT_FALSE(switcher->takeBackItem(&battery)) << "no battery comes out mid-turn";
	switcher->onPlayerAction();
	EXPECT_EQ(switcher->getState(), 3);
	finish(skeleton);
	EXPECT_EQ(switcher->getState(), 1);
	finish(skeleton);
	EXPECT_EQ(calls, std::vector<std::string>{"on"}) << "a looping On completing changes nothing";

	// Taking the battery from a switch that is on goes through state 5, and the off callback runs
	// when that animation ends. From a switch that is off the battery comes out straight into
	// state 4, with nothing to report.
	EXPECT_TRUE(switcher->takeBackItem(&battery));
	EXPECT_EQ(switcher->getState(), 5);
	finish(skeleton);
	EXPECT_EQ(switcher->getState(), 4);
	EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));
	EXPECT_TRUE(switcher->useItem(&battery));
	EXPECT_TRUE(switcher->takeBackItem(&battery));
	EXPECT_EQ(switcher->getState(), 4);
	EXPECT_EQ(calls.size(), 2u) << "taking the battery from an Off switch runs nothing";

	// A callback that moves the switch itself is not overridden.
	switcher->turnedOnCallback = [&] { switcher->onPlayerAction(); };
	EXPECT_TRUE(switcher->useItem(&battery));
	switcher->onPlayerAction();
	// A single update of 1 s is longer than the 0.5 s turn, so the turn ends within this one call.
	skeleton->update(1.0f);
	EXPECT_EQ(switcher->getState(), 1);

	// Loading 2 does not land in the off state directly. The switch goes to 0 and plays the turn
	// again, and loading 5 leads there as well. The end of the turn then settles it in 2 and runs
	// the off callback.
	loadState(switcher, member("State", 2));
	EXPECT_EQ(switcher->getState(), 0);
	loadState(switcher, member("State", 2));
	EXPECT_EQ(switcher->getState(), 0);
	loadState(switcher, member("State", 5));
	EXPECT_EQ(switcher->getState(), 0);
	finish(skeleton);
	EXPECT_EQ(switcher->getState(), 2);
	EXPECT_EQ(calls.back(), "off") << "a loaded switch replays its last turn";
}

TEST(SwitcherCoinTest, BatteryComesOutOnlyBeforeTheCoinAndTheCoinNeedsTheBattery)
{
	Level level(objectScene("SwitcherCoin", "image13", {"On", "Off", "Wait"}));
	auto* machine = level.find<SwitcherCoin>("Thing");
	ASSERT_NE(machine, nullptr);
	EXPECT_EQ(machine->getType(), 179);
	// The states are 0 paid, 1 waiting for the coin with the battery in, and 2 battery out. A new
	// machine starts with its battery.
	EXPECT_EQ(machine->getState(), 1);
	int paid = 0;
	machine->onCoinPaid = [&] { ++paid; };
	ItemDouble battery("ELECTRO_BATTERY"), coin("COIN");

	EXPECT_FALSE(machine->useItem(&battery)) << "the battery is in already";
	// The load empties the machine, so the coin can be tried without a battery before the battery
	// is first put in.
	loadState(machine, member("State", 2));
	EXPECT_EQ(machine->getState(), 2);
	EXPECT_FALSE(machine->useItem(&coin)) << "no coin while the battery is out";
	EXPECT_EQ(coin.getState(), InInventory);
	EXPECT_TRUE(machine->useItem(&battery));
	EXPECT_EQ(machine->getState(), 1);
	EXPECT_TRUE(machine->takeBackItem(&battery));
	EXPECT_EQ(machine->getState(), 2);
	EXPECT_TRUE(machine->useItem(&battery));
	EXPECT_EQ(paid, 0);

	EXPECT_TRUE(machine->useItem(&coin));
	EXPECT_EQ(machine->getState(), 0);
	EXPECT_EQ(paid, 1);
	EXPECT_FALSE(machine->takeBackItem(&battery)) << "after the coin the battery stays";
	// The accepted battery is hidden, and the refused attempt to take it must not bring it back
	// into the world.
	EXPECT_EQ(battery.getState(), Hidden);

	Json::Value saved = savedState(machine);
	// The payment is saved beside the state, and a load has to restore both.
	EXPECT_EQ(saved["State"], 0);
	EXPECT_EQ(saved["CoinPaid"], true);
	Json::Value unpaid(Json::objectValue);
	unpaid["State"] = 1;
	unpaid["CoinPaid"] = false;
	loadState(machine, unpaid);
	EXPECT_EQ(machine->getState(), 1);
	EXPECT_FALSE(machine->isCoinPaid());
	// Once the load has undone the payment, the battery can be taken out again.
	EXPECT_TRUE(machine->takeBackItem(&battery));
	EXPECT_EQ(paid, 1) << "loads run no hook";
}

// The player's press counts as his use of a switch only when the switch did something with it:
// a lever mid-throw or a broken lever ignores it and is not used.
TEST(SwitchUseTest, APressIsAUseOnlyWhenTheSwitchMoves)
{
	{
		Level levers(objectScene("Lever", "Lever", {"On", "Off", "TurnOn", "TurnOff"}));
		auto* lever = levers.find<Lever>("Thing");
		ASSERT_NE(lever, nullptr);
		// The lever is put at rest first, so that the next press has something to throw.
		lever->setOff();
		PlayReportProbe atRest;
		lever->runOwnAction();
		EXPECT_EQ(lever->getState(), 0) << "thrown";
		EXPECT_TRUE(atRest.used("Thing", PlayReport::kActed)) << "a lever at rest";
		// The second probe starts after the first press, so its answer concerns the second press
		// alone.
		PlayReportProbe midThrow;
		lever->runOwnAction();
		EXPECT_EQ(lever->getState(), 0);
		EXPECT_FALSE(midThrow.used("Thing", PlayReport::kActed)) << "a lever mid-throw";
	}
	Level broken(objectScene("UpdownSwitcher", "Animation", {"Down", "Broken", "Wait", "BrokenForever", "Up"}));
	auto* updown = broken.find<UpdownSwitcher>("Thing");
	ASSERT_NE(updown, nullptr);
	// This lever has no state in its scene and so starts broken, where a press does nothing.
	PlayReportProbe report;
	updown->runOwnAction();
	EXPECT_EQ(updown->getState(), 1);
	EXPECT_FALSE(report.used("Thing", PlayReport::kActed)) << "a broken lever";
}

TEST(UpdownSwitcherTest, SceneStateRepairFlipsAndTheWrenchBreaksForGood)
{
	// The names stand in the order of the state numbers, 0 down to 4 up, because looks[saved]
	// below turns a state into its animation.
	const std::vector<std::string> looks = {"Down", "Broken", "Wait", "BrokenForever", "Up"};
	{
		Level level(objectScene("UpdownSwitcher", "Animation", looks, "{\"State\": \"SIDEWAYS\"}"));
		auto* lever = level.find<UpdownSwitcher>("Thing");
		ASSERT_NE(lever, nullptr);
		EXPECT_EQ(lever->getState(), 0) << "an unknown scene name starts it down";
		// Taking its first state from the scene is not a flip, so it makes no sound.
		EXPECT_EQ(level.started("UPDOWN_SWITCHER"), 0);
	}
	Level level(objectScene("UpdownSwitcher", "Animation", looks));
	auto* lever = level.find<UpdownSwitcher>("Thing");
	ASSERT_NE(lever, nullptr);
	EXPECT_EQ(lever->getType(), 165);
	EXPECT_EQ(lever->getState(), 1) << "broken by default";
	auto* skeleton = lever->findSkeletonAnimation("Animation");
	EXPECT_EQ(animationOf(skeleton), "Broken");
	std::vector<std::string> calls;
	lever->onSwitchedUp = [&] { calls.push_back("up"); };
	lever->onSwitchedDown = [&] { calls.push_back("down"); };
	lever->onBrokenForever = [&] { calls.push_back("broken"); };
	ItemDouble part("UPDOWN_SWITCHER_COMPONENT"), wrench("WRENCH"), coin("COIN");

	lever->onPlayerAction();
	EXPECT_EQ(lever->getState(), 1);
	EXPECT_FALSE(lever->useItem(&wrench)) << "a broken lever is not worth the wrench";
	EXPECT_FALSE(lever->useItem(&coin));
	// The part mends the lever into state 2, which is neither up nor down. From there the next
	// action picks a side, and the part cannot be taken out again.
	EXPECT_TRUE(lever->useItem(&part));
	EXPECT_EQ(lever->getState(), 2);
	EXPECT_FALSE(lever->takeBackItem(&part));
	// This sends the first flip after the repair down, to 0. The flip after that goes up, to 4,
	// which makes two sounds in all.
	lever->setRepairedFlipsUp(false);
	lever->onPlayerAction();
	EXPECT_EQ(lever->getState(), 0);
	lever->onPlayerAction();
	EXPECT_EQ(lever->getState(), 4);
	EXPECT_EQ(level.started("UPDOWN_SWITCHER"), 2);

	// Restored states: broken, repaired and broken for good come back silently.
	for (int saved : {3, 2, 1})
	{
		loadState(lever, member("State", saved));
		EXPECT_EQ(lever->getState(), saved);
		EXPECT_EQ(animationOf(skeleton), looks[saved]);
	}
	EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
	// Unlike the three states above, up does report to the level: the first of these loads runs
	// the hook and the second finds the lever already there.
	loadState(lever, member("State", 4));
	loadState(lever, member("State", 4));
	EXPECT_EQ(calls.back(), "up");
	EXPECT_EQ(calls.size(), 3u) << "loading the state it has changes nothing";

	// The lever is up and working now, so the wrench is accepted where the broken lever refused
	// it.
	EXPECT_TRUE(lever->useItem(&wrench));
	EXPECT_EQ(lever->getState(), 3);
	EXPECT_EQ(level.started("LIFT_HANDLE_REMOVE"), 1);
	EXPECT_EQ(level.started("ELECTRIC_SPARCLES"), 1);
	// Neither a press nor another break may lead out of state 3 or run the broken hook a second
	// time, so the calls stay at four.
	lever->onPlayerAction();
	lever->breakForever();
	EXPECT_EQ(lever->getState(), 3);
	EXPECT_EQ(calls.back(), "broken");
	EXPECT_EQ(calls.size(), 4u);
}

TEST(ButtonTest, PushEndsInTheRestItWasPushedInAndTheHookRunsOnce)
{
	Level level(objectScene("Button", "Button", {"OffPush", "On", "Off", "OnPush"}));
	auto* button = level.find<Button>("Thing");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->getType(), 190);
	// The states are 0 pushed while off, 1 on, 2 off and 3 pushed while on.
	EXPECT_EQ(button->getState(), 2);
	auto* skeleton = button->findSkeletonAnimation("Button");
	int pushedOff = 0, pushedOn = 0;
	button->onPushedOff = [&] {
		++pushedOff;
		// The hook runs before the button settles. After it returns, the button goes to the rest
		// of the push, so this 1 becomes 2.
		button->setState(1);
	};
	button->onPushedOn = [&] { ++pushedOn; };

	button->onPlayerAction();
	button->onPlayerAction();
	EXPECT_EQ(button->getState(), 0);
	EXPECT_EQ(pushedOff, 0) << "the hook waits for the push to end";
	finish(skeleton);
	EXPECT_EQ(pushedOff, 1);
	EXPECT_EQ(button->getState(), 2) << "a switch made inside the hook is overridden";
	// Set outside the hook the state holds, and the next push starts from on.
	button->setState(1);
	button->onPlayerAction();
	EXPECT_EQ(button->getState(), 3);
	finish(skeleton);
	EXPECT_EQ(pushedOn, 1);
	EXPECT_EQ(animationOf(skeleton), "On");

	// A saved push comes back as the rest it would have ended in: 3 gives 1.
	loadState(button, member("State", 3));
	EXPECT_EQ(button->getState(), 1);
	loadState(button, member("State", 2));
	EXPECT_EQ(animationOf(skeleton), "Off");
}

TEST(ButtonCatcherTest, PushTellsTheLevelAtOnceWithTheButtonAndSettlesBack)
{
	Level level(objectScene("ButtonCatcher", "Button", {"Off", "OffPush", "On", "OnPush"}));
	auto* button = level.find<ButtonCatcher>("Thing");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->getType(), 132);
	auto* skeleton = button->findSkeletonAnimation("Button");
	EXPECT_EQ(animationOf(skeleton), "") << "no look until the level or a push sets one";
	std::vector<ButtonCatcher*> offPushes;
	// The hook is handed the button that was pushed, so one handler can serve several buttons.
	button->onPushedOff = [&](ButtonCatcher* pushed) { offPushes.push_back(pushed); };

	button->onPlayerAction();
	// The skeleton has not moved yet, so the hook must have run during the press itself and not at
	// the end of the push.
	EXPECT_EQ(offPushes, std::vector<ButtonCatcher*>{button});
	button->onPlayerAction();
	EXPECT_EQ(offPushes.size(), 1u);
	// The push lasts 0.5 s, so 0.6 s passes its end once. The states are 0 off, 1 pushed while off
	// and 2 on.
	skeleton->update(0.6f);
	EXPECT_EQ(button->getState(), 0) << "a looped push still ends at its first completion";
	button->setOn();
	button->onPlayerAction();
	finish(skeleton);
	EXPECT_EQ(button->getState(), 2);

	// The button is on here, so the load has to bring back both the off side and the push that was
	// under way.
	loadState(button, member("State", 1));
	EXPECT_EQ(button->getState(), 1);
	EXPECT_EQ(offPushes.size(), 1u) << "a load replays the push without the hook";
}

TEST(ItemTypeTest, AnUnknownItemNameCountsAsNoneWithOneLogLine)
{
	ItemDouble odd("NOT_AN_ITEM");
	const std::string line = "InventoryObject item NOT_AN_ITEM-->";
	auto count = [&] {
		const std::string text = Logger::getInstance()->getText();
		int found = 0;
		// The search goes on one character behind each hit, so it always moves forward and ends
		// when nothing more is found.
		for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
			++found;
		return found;
	};
	// The logger is shared by the whole process and may already hold such lines, so the test
	// compares with this count instead of expecting exactly one.
	const int before = count();
	EXPECT_EQ(odd.getItemType(), 0);
	// The second call must give the same 0 without writing the line again.
	EXPECT_EQ(odd.getItemType(), 0);
	EXPECT_EQ(count(), before + 1);
}
