/*
 * Tests level 2's scripted moments one by one: the hero's fall, the checkpoint, the Other's visit,
 * both ways of blowing the tower walls open, the lighthouse ending, and how the state is saved and
 * loaded. Most tests build the level, let arrive() get the hero up and past his first dialog, then
 * fire a hook or an action by hand and step frames until the result shows. They judge by the
 * logic's flags, the input mode, dialogs, sound counts, wall collision bits and achievement calls.
 * A test that asks about achievements has to call startStore() before build(), and TearDown() then
 * removes the Steam singletons again.
 */
#include "support/ScriptedLevelFixture.h"

#include "Level2Arrival.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level2/Level2Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/explosives/DynamitePlace.h"
#include "objects/explosives/ExplosionPlace.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/receivers/Candle.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "view/lights/BodyOverlap.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

using namespace scriptedlevel;

namespace level2scripttest
{
class Level2Script : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2Script() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}

	// The base class tears the level down first, while the Steam singletons still exist; they are
	// destroyed only if this test started a store. The local Steam input is then made current
	// again, so the next test does not start with the one left from the store run.
	void TearDown() override
	{
		ScriptedLevelFixture::TearDown();
		if (_store)
		{
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
		}
	}

	// The fake client is created before init(), which is given no client as an argument. The
	// update with zero time runs the manager once without letting any time pass.
	void startStore()
	{
		_store = std::make_unique<FakeStoreClient>();
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
	}

	// Searches all the achievement calls the fake has recorded, so it does not matter when or how
	// often the name was set. It needs startStore() first, because _store is null until then.
	bool unlocked(const std::string& name) const
	{
		const auto& calls = _store->setAchievementCalls;
		return std::find(calls.begin(), calls.end(), name) != calls.end();
	}

	// Reads the category bits of the first fixture on the wall's first body. 0 means the wall is
	// open: in Box2D a fixture without category bits matches no other fixture's mask. A missing
	// wall, body or fixture gives 0xffff, which is neither the 0 of an open wall nor the 9 of a
	// closed one.
	uint16 wallBits(const std::string& name) const
	{
		auto* wall = find<WorldObject>(name);
		if (!wall || wall->getBodyPropertiesMap().empty())
			return 0xffff;
		b2Body* body = wall->getBodyPropertiesMap().begin()->first;
		return body->GetFixtureList() ? body->GetFixtureList()->GetFilterData().categoryBits : 0xffff;
	}

	/// The arrival out of the light, and the "ONE" dialog of the first idle moment moved on.
	void arrive(Level2Logic* logic)
	{
		EXPECT_TRUE(level2arrival::getUpAfterTheFall(_frames, logic->getPlayer())) << "the hero lies where he fell in";
		// Waits for "ONE" by name, and the loop below closes only that one, so a different dialog
		// would be left standing for the test to see.
		for (int frame = 0; frame < 240 && currentDialog(logic) != "ONE"; ++frame)
			_frames.step();
		for (int frame = 0; frame < 240 && currentDialog(logic) == "ONE"; ++frame)
		{
			logic->closeDialog();
			_frames.step();
		}
		_frames.stepSeconds(0.5f);
	}

	// Stays null in tests that never call startStore(); TearDown() uses that to tell whether there
	// is anything of Steam to remove.
	std::unique_ptr<FakeStoreClient> _store;
};

// The keys the level logic writes into its saved state. A new saved flag has to be added here and
// to the count of six in the checkpoint test.
const char* const kFlags[] = {"_bombExploded", "_endDialog", "_canGetUp", "_isWallExplosionCandle",
                              "_onCheckpointEvent", "_telescopeDialog"};

// The hero waits unseen in the light, then falls in from above the ground for longer than a hard
// landing may take before it kills: with the deadly landing off for the arrival he lands flat and
// lives, and 2.5 s after the fall began a long fall may kill again.
TEST_F(Level2Script, TheHeroFallsInOutOfTheLightAndThatFallCannotKillHim)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* hero = logic->getPlayer();
	ASSERT_TRUE(hero && hero->getMainBody());
	EXPECT_EQ(hero->getStateType(), PlayerStateTypeId::ExitingLight) << "the hero does not wait in the light";
	// One counter runs through the whole test, so the later times can be taken as differences from
	// it.
	int frame = 0;
	for (; frame < 4 * 60 && hero->getStateType() != PlayerStateTypeId::FallingHard; ++frame)
		_frames.step();
	ASSERT_EQ(hero->getStateType(), PlayerStateTypeId::FallingHard) << "the hero never fell in";
	// 2.5 s is 150 frames, and the tolerance of 0.05 s allows three frames either way, so 147 to
	// 153 pass.
	EXPECT_NEAR(frame / 60.0f, 2.5f, 0.05f) << "the fall begins half a second after the light's aura";
	EXPECT_FALSE(hero->hardLandingKills) << "the arrival's fall may kill him";
	const int fallStart = frame;
	// The level lies around the world's origin, so the distance from the origin serves as the
	// hero's height.
	const float startHeight = hero->getMainBody()->GetPosition().Length();
	for (; frame < 6 * 60 && hero->getStateType() == PlayerStateTypeId::FallingHard; ++frame)
		_frames.step();
	ASSERT_EQ(hero->getStateType(), PlayerStateTypeId::LandingHard) << "the fall ended in no hard landing";
	// Keeps the test meaningful: the fall has to last at least as long as one that would kill, or
	// surviving it would prove nothing about the switched-off deadly landing.
	EXPECT_GE((frame - fallStart) / 60.0f, hero->deadlyHardFallTime) << "a fall this short kills no one anyway";
	EXPECT_GT(startHeight - hero->getMainBody()->GetPosition().Length(), 2.0f) << "he did not fall from above";
	// Steps up to frame 140 of the fall, about 2.33 s; after a landing at frame 60 that means 80
	// more. The 20 frames below lead to frame 160, about 2.67 s, so the switch at 2.5 s lies
	// between the two checks.
	_frames.step(fallStart + 140 - frame);
	EXPECT_FALSE(hero->hardLandingKills) << "the deadly landing came back before 2.5 s";
	_frames.step(20);
	EXPECT_TRUE(hero->hardLandingKills) << "a long fall never kills again";
	EXPECT_FALSE(hero->isDead());
	EXPECT_TRUE(level2arrival::getUpAfterTheFall(_frames, hero)) << "Up does not get him up";
}

TEST_F(Level2Script, TheCheckpointBodySavesOnceAndAllSixFlagsAreWritten)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(find<Lighthouse>("Lighthouse")->getLighthouseState(), 3) << "working from the start";
	arrive(logic);
	// The state file is written in the background, so the writes must have finished before its
	// existence can be checked.
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the landing is the first restart point";

	auto* checkpoint = find<EventBody>("CheckpointEventBody");
	ASSERT_TRUE(checkpoint && checkpoint->enterHook);
	// Calls the hook as if the hero had entered the body. The second call below must leave the
	// saved flags as they are.
	checkpoint->enterHook();
	EXPECT_TRUE(logic->isCheckpointReached());
	checkpoint->enterHook();
	std::unique_ptr<ObjectState> saved(logic->save());
	ASSERT_NE(saved, nullptr);
	const Json::Value state = saved->getState();
	// Six entries, together with the membership check for each of the six names, mean that the
	// state holds exactly these keys.
	ASSERT_EQ(state.size(), 6u);
	for (const char* key : kFlags)
	{
		// Membership is checked first because a missing key would also read as false, and then an
		// unwritten flag would pass for one saved as false.
		ASSERT_TRUE(state.isMember(key)) << key;
		EXPECT_EQ(state[key].asBool(), std::string(key) == "_onCheckpointEvent") << key;
	}
}

TEST_F(Level2Script, AStateFromBeforeTheBlastClosesTheWallsAndOneFromAfterLeavesThemOpen)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (bool exploded : {false, true})
	{
		SCOPED_TRACE(exploded ? "after the blast" : "before the blast");
		// Both walls are opened by hand before each load. The 9 expected before the blast can then
		// only come from load() closing them, while after the blast load() has to leave the 0
		// alone.
		for (const char* wall : {"TowerWallLeft", "TowerWallRight"})
			find<WorldObject>(wall)->setCategoryBits(0);
		Json::Value value(Json::objectValue);
		value["_bombExploded"] = exploded;
		value["_onCheckpointEvent"] = true;
		ObjectState state(value, &logic->getStateKey());
		EXPECT_TRUE(logic->load(&state));
		EXPECT_EQ(logic->hasBombExploded(), exploded);
		EXPECT_TRUE(logic->isCheckpointReached());
		for (const char* wall : {"TowerWallLeft", "TowerWallRight"})
			EXPECT_EQ(wallBits(wall), exploded ? 0 : 9) << wall;
	}
}

TEST_F(Level2Script, TheLighthouseEndsTheLevelOnceAndOpensLevelThree)
{
	// The store has to run before the level is built, so that the achievement calls are recorded
	// from the start.
	startStore();
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	lighthouse->performAction();
	_frames.step();
	EXPECT_TRUE(logic->isEndDialog());
	// Mode 0 means the hero's input is taken away; mode 1, checked in other tests, means that he
	// has it back.
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(currentDialog(logic), "LIGHTHOUSE_DIALOG");
	EXPECT_TRUE(lighthouse->flashAfterWorking);
	EXPECT_FALSE(unlocked("LVL2_CUBE")) << "the box stayed where it was";
	// The ending runs as a handler of the logic, so an unchanged number of handlers shows that the
	// second action started nothing new.
	const size_t running = logic->getRunningHandlers().size();
	lighthouse->performAction();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "the ending runs once";
	logic->closeDialog();
	// The level is still open 2.9 s after the dialog closes and completed at 3.1 s, which pins the
	// ending to about three seconds.
	_frames.stepSeconds(2.9f);
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());
	_frames.stepSeconds(0.2f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level3");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

TEST_F(Level2Script, TheBoxOnTheLighthouseEarnsTheCube)
{
	startStore();
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	auto* box = find<DraggableBox>("PortalBox");
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_TRUE(box && lighthouse && box->getGroundBody());
	const b2Vec2 at = lighthouse->getMainBody()->GetPosition();
	const float angle = lighthouse->getMainBody()->GetAngle();
	// The box consists of two bodies, and both are moved to the lighthouse so that they stay
	// together.
	box->getMainBody()->SetTransform(at, angle);
	box->getGroundBody()->SetTransform(at, angle);
	EXPECT_TRUE(logic->isBoxOnLighthouse());
	lighthouse->performAction();
	// No frame is stepped after the action: the cube is earned within the call itself.
	EXPECT_TRUE(unlocked("LVL2_CUBE"));
}

TEST_F(Level2Script, TheOtherWalksToTheLeverPullsItOnceAndVanishes)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	auto* lever = find<Lever>("Lever");
	auto* other = find<Player>("Other");
	auto* body = find<EventBody>("EventBody");
	ASSERT_TRUE(lever && other && body && body->enterHook);
	// The lever's state is 1 when on and 3 when off. For the platforms 3 means at the start and 2
	// at the end, so the same number says different things on the two kinds of object.
	EXPECT_EQ(lever->getState(), 1) << "the lever starts on";
	auto* left = find<PlayerPlatform>("PlatformLeft");
	auto* right = find<PlayerPlatform>("PlatformRight");
	ASSERT_TRUE(left && right);
	// The platforms need time to settle after the level is built, so the test waits up to ten
	// seconds before it reads them.
	for (int frame = 0; frame < 60 * 10 && left->getState() != 3; ++frame)
		_frames.step();
	EXPECT_EQ(left->getState(), 3) << "the lever being on keeps the left platform at its start";
	EXPECT_EQ(right->getState(), 2) << "and the right one at its end";
	EXPECT_EQ(started("LVL2_INTRO_PART_1"), 1) << "the intro plays from the arrival";
	// Taken before the hook fires, so that the check below counts only what the hook starts.
	const int secondPart = started("LVL2_INTRO_PART_2");
	// The body is entered twice in a row, yet the second intro part and the appearing sound may
	// each start only once.
	body->enterHook();
	body->enterHook();
	_frames.step();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_EQ(started("LVL2_INTRO_PART_2"), secondPart + 1) << "the intro's second part takes over, once";
	EXPECT_EQ(started("OTHER_APPEAR"), 1);
	bool reached = false;
	for (int frame = 0; frame < 60 * 20 && !logic->isOtherRemoved(); ++frame)
	{
		_frames.step();
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "no input while he walks";
		// The overlap is collected during the walk because the Other's body is disabled once he
		// has vanished.
		reached = reached || bodiesOverlap(other->getMainBody(), lever->getMainBody());
	}
	ASSERT_TRUE(logic->isOtherRemoved());
	EXPECT_EQ(started("OTHER_DISAPPEAR"), 1);
	EXPECT_TRUE(reached) << "he walked to the lever";
	EXPECT_FALSE(other->enabled);
	EXPECT_FALSE(other->getMainBody()->IsEnabled());
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lever->getState(), 3) << "pulled once, from on to off";
	for (int frame = 0; frame < 60 * 10 && (left->getState() != 2 || right->getState() != 3); ++frame)
		_frames.step();
	EXPECT_EQ(left->getState(), 2) << "his pull swings the left platform out";
	EXPECT_EQ(right->getState(), 3) << "and the right one back";
	EXPECT_EQ(currentDialog(logic), "OTHER_DIALOG_2");
	// The input comes back after this last dialog is closed; the half second gives the logic time
	// to return it.
	logic->closeDialog();
	_frames.stepSeconds(0.5f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
}

TEST_F(Level2Script, TheSwitcherBlowsTheWallsOpenOnlyWithTheChargeAndItsBattery)
{
	// Charge, battery: what each push finds at the place; the blast comes once.
	const struct
	{
		bool charge;
		bool battery;
		// The order matters, because the exploded flag stays set once the blast has come. The
		// battery alone only sparks, the charge alone does nothing, both together blow up, and the
		// same pair again must not count as a second blast.
		bool blast;
	} pushes[] = {{false, true, false}, {true, false, false}, {true, true, true}, {true, true, false}};
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	auto* place = find<DynamitePlace>("DynamitePlace");
	auto* battery = find<BatteryPlace>("DynamiteBatteryPlace");
	auto* box = find<DraggableBox>("PortalBox");
	ASSERT_TRUE(place && battery && box && box->getGroundBody());
	// The scene leaves the box out of the blast's reach; within it, by the boom, it flies.
	EXPECT_GT(b2Distance(box->getMainBody()->GetPosition(), place->getMainBody()->GetPosition()), 15.0f);
	auto* boom = find<WorldObject>("BoomPlace");
	ASSERT_NE(boom, nullptr);
	b2Body* boomBody = boom->getBodyPropertiesMap().begin()->first;
	// Both box positions are given in the boom body's own frame, so they hold wherever it stands
	// and however it is turned. The ground body goes 0.5 below the main one, at -0.08 against
	// 0.42.
	const b2Vec2 boxAt = boomBody->GetWorldPoint(b2Vec2(2.5f, 0.42f));
	box->getMainBody()->SetTransform(boxAt, boomBody->GetAngle());
	box->getGroundBody()->SetTransform(boomBody->GetWorldPoint(b2Vec2(2.5f, -0.08f)), boomBody->GetAngle());
	int blasts = 0;
	for (const auto& push : pushes)
	{
		SCOPED_TRACE(std::to_string(push.charge) + std::to_string(push.battery));
		place->setHasDynamite(push.charge);
		battery->setHasBattery(push.battery);
		// Without the earlier value the fourth push would look like a blast, since
		// hasBombExploded() is still true from the third.
		const bool before = logic->hasBombExploded();
		const int sparks = started("ELECTRIC_SPARCLES");
		logic->onSwitcherBoom();
		_frames.step();
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "the blast view takes the input";
		_frames.stepSeconds(0.6f);
		EXPECT_EQ(started("ELECTRIC_SPARCLES") - sparks, push.battery && !push.charge ? 1 : 0)
		    << "power without a charge only sparks";
		blasts += logic->hasBombExploded() && !before;
		EXPECT_EQ(logic->hasBombExploded() && !before, push.blast);
		_frames.stepSeconds(2.0f);
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "and gives it back";
		if (push.blast)
		{
			EXPECT_FALSE(place->hasDynamite());
			EXPECT_EQ(wallBits("TowerWallLeft"), 0);
			EXPECT_EQ(wallBits("TowerWallRight"), 0);
			EXPECT_GT(b2Distance(box->getMainBody()->GetPosition(), boxAt), 1.0f) << "the box was thrown";
			// By now about 3.6 s have passed since the push: one frame, then 0.6 s, 2 s and this
			// second.
			_frames.stepSeconds(1.0f);
			EXPECT_EQ(currentDialog(logic), "BOOM_PLACE_DIALOG") << "after the hero was knocked down";
			logic->closeDialog();
			_frames.stepSeconds(3.0f);
		}
		else
			EXPECT_EQ(wallBits("TowerWallLeft") == 0, logic->hasBombExploded()) << "the walls open only with the blast";
	}
	EXPECT_EQ(blasts, 1);
	std::unique_ptr<ObjectState> saved(logic->save());
	EXPECT_TRUE(saved->getState()["_bombExploded"].asBool());
}

TEST_F(Level2Script, OnlyTheCandleByTheWallsOpensThemAndNeverCountsAsTheBlast)
{
	for (const char* lit : {"Candle", "CandleExplosion"})
	{
		SCOPED_TRACE(lit);
		// Each candle needs an untouched level, so the fixture is restarted by hand. The first
		// pass drops the set-up GoogleTest made, and GoogleTest's own tear-down ends the last
		// pass.
		TearDown();
		SetUp();
		startStore();
		Level2Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		arrive(logic);
		auto* candle = find<Candle>(lit);
		ASSERT_TRUE(candle && candle->onDynamiteBrickUsed);
		// Calls the candle's hook directly, as if the dynamite had been held to it, so the hero
		// does not have to carry it there.
		candle->onDynamiteBrickUsed(candle);
		const bool walls = std::string(lit) == "CandleExplosion";
		EXPECT_EQ(logic->isWallExplosionCandle(), walls);
		auto* place = find<ExplosionPlace>("CandleExplosionPlace");
		ASSERT_NE(place, nullptr);
		// Both candles set the same explosion place burning; only the one by the walls also sets
		// the wall flag.
		EXPECT_TRUE(place->isBurning());
		// The achievement serves as the sign that the fuse has burnt down, since either candle
		// earns it. The wait ends after 15 s at the latest.
		for (int frame = 0; frame < 60 * 15 && !unlocked("LVL2_DYNAMITE_LOVE"); ++frame)
			_frames.step();
		EXPECT_TRUE(unlocked("LVL2_DYNAMITE_LOVE")) << "the fuse burnt down";
		// Compared with `walls` rather than just expected to be open, so the plain candle also has
		// to leave the walls closed.
		EXPECT_EQ(wallBits("TowerWallLeft") == 0, walls);
		EXPECT_EQ(wallBits("TowerWallRight") == 0, walls);
		EXPECT_FALSE(logic->hasBombExploded());
		EXPECT_NE(candle->getState(), 1) << "the candles went out";
	}
}

TEST_F(Level2Script, AContinueAfterTheBlastKeepsTheWallsOpen)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	find<DynamitePlace>("DynamitePlace")->setHasDynamite(true);
	find<BatteryPlace>("DynamiteBatteryPlace")->setHasBattery(true);
	logic->onSwitcherBoom();
	// One second is enough: the switcher test already sees the blast 0.6 s after the push.
	_frames.stepSeconds(1.0f);
	ASSERT_TRUE(logic->hasBombExploded());
	logic->getStateStorage()->save();
	// The second build reads this file, so the write has to be complete before the old level goes.
	logic->getStateStorage()->waitForWrites();
	ASSERT_TRUE(logic->getStateStorage()->fileExists());

	// The level again from its state file, as after continue.
	_frames.runScene();
	_frames.step(2);
	// Drops the old level's entities, so that build() and find() work on new ones. From here on
	// the test uses only `again`, not `logic`.
	EntityManager::destroyInstance();
	Level2Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->hasBombExploded());
	for (const char* wall : {"TowerWallLeft", "TowerWallRight"})
		EXPECT_EQ(wallBits(wall), 0) << wall << " stays open after the blast";
}
} // namespace level2scripttest
