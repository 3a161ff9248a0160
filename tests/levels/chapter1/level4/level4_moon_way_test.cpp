#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level4/Level4Logic.h"
#include "objects/breakables/Wood.h"
#include "objects/breakables/WoodBarrier.h"
#include "objects/damagers/Lightning.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/switches/ButtonCatcher.h"
#include "player/Player.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"
#include "app/state/StateFileStorage.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "player/inventory/InteractionInventoryObjectBehavior.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <memory>
#include <vector>

using namespace scriptedlevel;

namespace level4moonway
{
constexpr int kCatcherOff = 2;
constexpr int kCatcherOverloadLite = 4;
constexpr int kCatcherHold = 7;
constexpr int kButtonOff = 0;
constexpr int kButtonOn = 2;
constexpr int kMoonFlying = 0;
constexpr int kMoonActivating = 2;
constexpr int kMoonActive = 1;
constexpr int kMushroomWait = 0;
constexpr int kMushroomSleep = 2;
constexpr int kMushroomGrow = 3;

class Level4MoonWay : public ScriptedLevelFixture<Level4Logic>
{
protected:
	Level4MoonWay() : ScriptedLevelFixture(3, "level4.xml", "lvl4.json") {}

	/// The level after its intro, with every piece of the moon way found.
	Level4Logic* start()
	{
		Level4Logic* logic = build();
		if (!logic)
			return nullptr;
		_frames.stepSeconds(4.3f);
		catcher = find<Catcher>("Catcher");
		battery = find<SpineInventoryObject>("Battery");
		key = find<SpriteInventoryObject>("CatcherKey");
		moon = find<Moon>("Moon");
		button = find<ButtonCatcher>("ButtonCatcher");
		lightning = find<Lightning>("Lightning");
		barrier = find<WoodBarrier>("WoodBarrier");
		mushroom = find<JumpMushroom>("SleepMushroom2");
		const bool all = catcher && battery && key && moon && button && lightning && barrier && mushroom;
		return all && logic->getCatcherHandler() ? logic : nullptr;
	}

	/// The player acts on the catcher: answers whether its own action was let through.
	bool actOnCatcher()
	{
		catcher->collectItemsToGive(nullptr);
		return catcher->behaviour->result == InteractionActionState::kGoOn;
	}

	/// Steps until the condition holds, at most the seconds given; answers whether it came.
	template <typename Condition>
	bool stepUntil(Condition condition, float seconds)
	{
		for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
		{
			if (condition())
				return true;
			_frames.step();
		}
		return condition();
	}

	/// The battery in, and the moon turned into the catcher's hold.
	bool catchTheMoon(Level4Logic* logic)
	{
		if (!catcher->useItem(battery))
			return false;
		return stepUntil([logic]() { return logic->getCatcherHandler()->isHolding(); }, 150.0f);
	}

	Catcher* catcher = nullptr;
	SpineInventoryObject* battery = nullptr;
	SpriteInventoryObject* key = nullptr;
	Moon* moon = nullptr;
	ButtonCatcher* button = nullptr;
	Lightning* lightning = nullptr;
	WoodBarrier* barrier = nullptr;
	JumpMushroom* mushroom = nullptr;
};
} // namespace level4moonway

using namespace level4moonway;

TEST_F(Level4MoonWay, TheStuckCatcherRefusesTheActionWithItsDialogOnceAndTakesOnlyItsTwoItems)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	EXPECT_TRUE(moon->isTurning()) << "the moon turns from the start";
	EXPECT_FALSE(actOnCatcher());
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "STUCK_BATTERY_DIALOG");
	EXPECT_TRUE(logic->isBatteryDialogShown());
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	EXPECT_FALSE(actOnCatcher());
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "") << "the dialog comes once";
	EXPECT_EQ(catcher->getState(), kCatcherOff) << "nothing happened to the catcher";

	// Neither an unknown item nor nothing goes in.
	std::unique_ptr<InteractionActionState> stranger(logic->beforeCatcherItem(nullptr));
	EXPECT_EQ(stranger->state, InteractionActionState::kStop);
	std::unique_ptr<InteractionActionState> fed(logic->beforeCatcherItem(battery));
	EXPECT_EQ(fed->state, InteractionActionState::kGoOn) << "the battery is let through to the catcher";
}

TEST_F(Level4MoonWay, TheButtonWakesTheLightningThatBreaksTheBarrierOnceTheKeyLetsTheMoonGo)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(catchTheMoon(logic)) << "the moon never came into the catcher";
	EXPECT_EQ(catcher->getState(), kCatcherHold);
	EXPECT_FALSE(moon->isTurning());
	EXPECT_EQ(button->getState(), kButtonOn) << "a held moon switches the button on";

	button->onPlayerAction();
	EXPECT_EQ(catcher->getState(), kCatcherOverloadLite);
	EXPECT_EQ(moon->getState(), kMoonActivating);
	EXPECT_TRUE(lightning->doThunder);
	EXPECT_EQ(started("LEVEL_4_CLOUD_APPEAR"), 1);
	_frames.stepSeconds(1.0f);
	button->onPlayerAction();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(started("LEVEL_4_CLOUD_APPEAR"), 1) << "a second press changes nothing";
	EXPECT_EQ(catcher->getState(), kCatcherOverloadLite);
	EXPECT_FALSE(barrier->isCrashed()) << "a held moon keeps its lightning off the barrier";
	// The logs stacked against the barrier stand while it does, and go with it.
	std::vector<Wood*> logs = {find<Wood>("BarrierWood1"), find<Wood>("BarrierWood2")};
	for (Wood* log : logs)
	{
		ASSERT_NE(log, nullptr);
		EXPECT_EQ(log->getState(), 0);
	}

	// The key lets the moon go; it carries the woken lightning into the barrier.
	EXPECT_FALSE(catcher->useItem(key)) << "the script takes the key itself";
	EXPECT_TRUE(catcher->isItemUsed(key));
	EXPECT_TRUE(moon->isTurning());
	EXPECT_FALSE(logic->getCatcherHandler()->isHolding());
	EXPECT_EQ(button->getState(), kButtonOn) << "an activated moon leaves the button alone";
	const size_t running = logic->getRunningHandlers().size();
	// The lightning trails the moon: it passes low over the catcher before it reaches the barrier.
	ASSERT_TRUE(stepUntil([this]() { return barrier->isCrashed(); }, 40.0f)) << "the lightning never broke the barrier";
	EXPECT_EQ(logic->getRunningHandlers().size(), running + 2) << "the crash flashes the picture twice over";
	EXPECT_FALSE(barrier->getMainBody()->IsEnabled()) << "the way is open";
	_frames.stepSeconds(0.2f);
	for (Wood* log : logs)
	{
		EXPECT_EQ(log->getState(), 2) << log->getName() << " went with the barrier";
		EXPECT_EQ(log->getMainBody(), nullptr) << log->getName() << " left the world";
	}
	EXPECT_FALSE(logic->getPlayer()->isDead()) << "the lightning passes over the hero's head";
	EXPECT_FALSE(logic->isBatteryDialogShown());

	// Applying the key again does nothing.
	std::unique_ptr<InteractionActionState> again(logic->beforeCatcherItem(key));
	EXPECT_EQ(again->state, InteractionActionState::kStop);
	EXPECT_TRUE(moon->isTurning());
}

TEST_F(Level4MoonWay, TheKeyFreesAHeldMoonAndGivesTheBatteryBackAfterWhichTheCatcherSwitchesOffAsUsual)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(catchTheMoon(logic));
	Player* player = logic->getPlayer();
	EXPECT_FALSE(catcher->useItem(key));
	EXPECT_TRUE(moon->isTurning()) << "the key frees the moon at once";
	EXPECT_EQ(moon->getState(), kMoonFlying);
	EXPECT_EQ(button->getState(), kButtonOff) << "a moon let go switches the button off";
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	EXPECT_FALSE(catcher->isItemUsed(battery));
	EXPECT_EQ(battery->getState(), InWorld) << "the battery is back in the world";
	EXPECT_LT((battery->getMainBody()->GetPosition() - player->getMainBody()->GetPosition()).Length(), 0.5f)
	    << "at the hero";

	// With the key in, the catcher's own action runs: a moon held again is let go by it.
	ASSERT_TRUE(catchTheMoon(logic)) << "the battery in again, the moon is held again";
	EXPECT_EQ(button->getState(), kButtonOn);
	EXPECT_TRUE(actOnCatcher());
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	EXPECT_FALSE(logic->getCatcherHandler()->isHolding());
	EXPECT_TRUE(moon->isTurning());
	EXPECT_EQ(button->getState(), kButtonOff);
	EXPECT_EQ(currentDialog(logic), "") << "no stuck-battery dialog once the key is in";
}

TEST_F(Level4MoonWay, TheStuckBatteryFlagIsSavedButANewStartOfTheLevelClearsIt)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	EXPECT_FALSE(actOnCatcher());
	_frames.step();
	ASSERT_TRUE(logic->isBatteryDialogShown());
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_TRUE(saved->getState()["StucBatteryDialog"].asBool());
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file: the set-up clears the flag, so the dialog comes again.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level4Logic* again = start();
	ASSERT_NE(again, nullptr);
	EXPECT_FALSE(again->isBatteryDialogShown());
	EXPECT_FALSE(actOnCatcher());
	_frames.step();
	EXPECT_EQ(currentDialog(again), "STUCK_BATTERY_DIALOG");
}

// The mushroom past the barrier sleeps until the rain of the active moon, let go by the key, sweeps
// over it.
TEST_F(Level4MoonWay, TheActiveMoonsRainWakesTheSleepingMushroomPastTheBarrier)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	ASSERT_EQ(mushroom->getState(), kMushroomSleep);
	ASSERT_TRUE(catchTheMoon(logic));
	button->onPlayerAction();
	ASSERT_TRUE(stepUntil([this]() { return moon->getState() == kMoonActive; }, 10.0f));
	EXPECT_EQ(mushroom->getState(), kMushroomSleep) << "the held moon rains on the catcher alone";
	EXPECT_FALSE(catcher->useItem(key));
	ASSERT_TRUE(moon->isTurning());
	// About nine seconds at the moon's pace from the catcher to the mushroom.
	ASSERT_TRUE(stepUntil([this]() { return mushroom->getState() != kMushroomSleep; }, 20.0f))
	    << "the rain never reached the mushroom";
	EXPECT_EQ(mushroom->getState(), kMushroomGrow);
	EXPECT_TRUE(stepUntil([this]() { return mushroom->getState() == kMushroomWait; }, 5.0f))
	    << "grown, it waits for a landing";
}

// Without the button the moon only flies: its rain sweeps over the mushroom and leaves it asleep.
TEST_F(Level4MoonWay, TheFlyingMoonsRainLeavesTheMushroomAsleep)
{
	Level4Logic* logic = start();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(catchTheMoon(logic));
	EXPECT_FALSE(catcher->useItem(key));
	ASSERT_TRUE(moon->isTurning());
	EXPECT_FALSE(stepUntil([this]() { return mushroom->getState() != kMushroomSleep; }, 20.0f));
	EXPECT_EQ(moon->getState(), kMoonFlying);
}
