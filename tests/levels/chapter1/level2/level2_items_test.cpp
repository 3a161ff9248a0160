/*
 * Drives level 2's item puzzles by calling the objects directly instead of replaying keys: the
 * telescope, the dynamite with its battery and plunger, and the battery-powered lift. The fixture
 * builds the level, gets the hero up after his fall and moves the first idle dialog on, so a test
 * that begins with arrive() starts from a quiet scene. Each test then looks its objects up by
 * scene name, uses or takes back items, and steps frames wherever an effect needs time. Results
 * are read from the objects, from the level logic and from the state it saves.
 */
#include "support/ScriptedLevelFixture.h"

#include "Level2Arrival.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/explosives/DynamitePlace.h"
#include "objects/lookouts/Telescope.h"
#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <memory>

using namespace scriptedlevel;

namespace level2items
{
// The two values getDirection() gives for the lift: 0 once the battery is in its socket, 1 while
// the socket is empty.
constexpr int kPlatformUp = 0;
constexpr int kPlatformDown = 1;

class Level2Items : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2Items() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}

	/// Steps until no dialog shows, moving each one on.
	void closeDialogs(Level2Logic* logic)
	{
		// The cap of 240 frames, four seconds at 60 a second, ends the loop even if a dialog never
		// goes away. The caller is not told, so it has to check the dialog itself where that
		// matters.
		for (int frame = 0; frame < 240 && !currentDialog(logic).empty(); ++frame)
		{
			// Closing and stepping alternate, so a dialog that takes several frames to go, or
			// another one that follows it, is met by the next pass.
			logic->closeDialog();
			_frames.step();
		}
	}

	/// Up again after the fall in, until the first idle moment talks.
	void standIdle(Level2Logic* logic)
	{
		// A failed EXPECT is recorded but does not stop the helper, so the wait below still runs
		// with the hero lying down.
		EXPECT_TRUE(level2arrival::getUpAfterTheFall(_frames, logic->getPlayer())) << "the hero lies where he fell in";
		for (int frame = 0; frame < 240 && currentDialog(logic).empty(); ++frame)
			_frames.step();
	}

	/// The level after its arrival, with the first idle dialog moved on.
	Level2Logic* arrive()
	{
		// GoogleTest's ASSERT macros need a void function, so a failed build is passed on as null
		// and every caller asserts on the result.
		Level2Logic* logic = build();
		if (!logic)
			return nullptr;
		standIdle(logic);
		closeDialogs(logic);
		_frames.stepSeconds(0.5f);
		return logic;
	}
};
} // namespace level2items

using namespace level2items;

TEST_F(Level2Items, TheFirstIdleMomentShowsOneOnceAndTheTelescopeItsDialogOnceALittleLater)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	standIdle(logic);
	EXPECT_EQ(currentDialog(logic), "ONE") << "the hero stands idle after the arrival";
	closeDialogs(logic);
	// Fires the idle hook by hand, which repeats the idle moment without waiting for the hero to
	// come to rest again.
	logic->getPlayer()->fireHook(Player::onStandIdle);
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "") << "only the first idle moment talks";

	auto* telescope = find<Telescope>("Telescope");
	ASSERT_NE(telescope, nullptr);
	telescope->onPlayerAction();
	ASSERT_TRUE(telescope->isLooking());
	// Together with the 0.2 s below this brackets the delay: no dialog at 1.4 s into the look, but
	// one by 1.6 s.
	_frames.stepSeconds(1.4f);
	EXPECT_EQ(currentDialog(logic), "") << "the view first flies out";
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(currentDialog(logic), "TELESCOPE");
	EXPECT_TRUE(logic->isTelescopeDialog());
	telescope->stopLooking();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(currentDialog(logic), "") << "leaving the telescope closes its dialog";
	_frames.stepSeconds(4.0f);
	telescope->onPlayerAction();
	ASSERT_TRUE(telescope->isLooking()) << "a second look";
	// Two seconds is past the 1.6 s by which the first look had its dialog, so a repeated one
	// would show here.
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(currentDialog(logic), "") << "the telescope talks once";
	// The unique_ptr takes over the state object that save() hands out and deletes it at the end
	// of the test.
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_TRUE(saved->getState()["_telescopeDialog"].asBool());
}

TEST_F(Level2Items, TheDynamiteGoesInAndOutOfItsPlaceAndWithTheBatteryThePlungerBlowsItForGood)
{
	Level2Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* dynamite = find<InventoryObject>("Dynamite");
	auto* battery = find<InventoryObject>("Battery");
	auto* spot = find<ActionEventBody>("DynamitePlaceActionEventBody");
	auto* place = find<DynamitePlace>("DynamitePlace");
	auto* socket = find<BatteryPlace>("DynamiteBatteryPlace");
	auto* slot = find<SlotBattery>("DynamiteSlotBattery");
	auto* plunger = find<ActionEventBody>("DynamiteActionEventBody");
	auto* viewPoint = find<PlayerViewPoint>("RadialPlayerViewPointDynamite");
	ASSERT_TRUE(dynamite && battery && spot && place && socket && slot && plunger && viewPoint);

	// Picking the dynamite up lets the view point go.
	EXPECT_TRUE(viewPoint->isActive());
	dynamite->performAction();
	EXPECT_FALSE(viewPoint->isActive());

	// The item is handed to the trigger body, yet the charge is read from the separate
	// DynamitePlace, so this also checks that the two are connected.
	EXPECT_TRUE(spot->useItem(dynamite));
	EXPECT_TRUE(place->hasDynamite());
	EXPECT_EQ(dynamite->getState(), Hidden);
	EXPECT_TRUE(spot->takeBackItem(dynamite)) << "the charge comes out again before the blast";
	EXPECT_FALSE(place->hasDynamite());
	EXPECT_EQ(dynamite->getState(), InWorld);
	// The take-back left the place empty, so the charge has to go in again: the plunger needs both
	// it and the battery.
	ASSERT_TRUE(spot->useItem(dynamite));
	ASSERT_TRUE(socket->useItem(battery));
	EXPECT_TRUE(slot->hasBattery()) << "the slot shows the battery";

	// Goes through the plunger's own action rather than calling logic->onSwitcherBoom(), so the
	// link from the object to the level logic is covered too.
	plunger->performAction();
	_frames.stepSeconds(3.0f);
	EXPECT_TRUE(logic->hasBombExploded()) << "the plunger's own Boom set the charge off";
	EXPECT_FALSE(place->hasDynamite());
	EXPECT_FALSE(spot->takeBackItem(dynamite)) << "a spent charge never comes back out";
	EXPECT_TRUE(spot->isItemUsed(dynamite));
}

TEST_F(Level2Items, TheBatteryInItsSocketRaisesTheLiftAndTakenOutLowersIt)
{
	Level2Logic* logic = arrive();
	ASSERT_NE(logic, nullptr);
	auto* battery = find<InventoryObject>("Battery");
	auto* socket = find<BatteryPlace>("BatteryPlace");
	auto* lift = find<PrismaticMotorsPlatform>("PlatformPrismaticMotors");
	ASSERT_TRUE(battery && socket && lift && lift->getJoint());
	EXPECT_EQ(lift->getDirection(), kPlatformDown);
	EXPECT_FALSE(socket->hasBattery());
	// The lowered height is the baseline for both checks below. If it were 0.2, the raised lift
	// would have to pass 1.7 and the lowered one come back under 0.3.
	const float low = lift->getJoint()->GetJointTranslation();

	ASSERT_TRUE(socket->useItem(battery));
	// The direction turns within the useItem() call itself, before any frame is stepped; only the
	// movement needs time.
	EXPECT_EQ(lift->getDirection(), kPlatformUp);
	_frames.stepSeconds(4.0f);
	EXPECT_TRUE(lift->hasReached());
	EXPECT_GT(lift->getJoint()->GetJointTranslation(), low + 1.5f) << "the lift went up";

	ASSERT_TRUE(socket->takeBackItem(battery));
	EXPECT_EQ(lift->getDirection(), kPlatformDown);
	EXPECT_EQ(battery->getState(), InWorld);
	_frames.stepSeconds(4.0f);
	EXPECT_LT(lift->getJoint()->GetJointTranslation(), low + 0.1f) << "and down again";
}
