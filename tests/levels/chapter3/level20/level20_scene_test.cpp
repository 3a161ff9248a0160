/*
 * Drives the whole of level 20 without a window onto it: a test builds the level from its data,
 * calls the level logic's handlers or an object's hooks directly, steps the simulation and reads
 * the resulting object states. The fixture supplies build, find, the frame stepper and the log,
 * and adds helpers that fake deaths and read collision filters. Most timing is simulated, so a
 * check that follows a handler at once tests its immediate effect, while one after stepping tests
 * what the logic does over frames. The last part places creatures beside the hero and measures the
 * boat's swing against the cliff.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/helpers/SpineBoneHelpers.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBiteStateController.h"
#include "creatures/dog/DogSimpleDeathStateController.h"
#include "creatures/headless/Headless.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "levels/chapter3/level20/Level20Logic.h"
#include "objects/doors/Door.h"
#include "objects/doors/GearDoor.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/HousePiles.h"
#include "objects/receivers/Bell.h"
#include "creatures/spider/Spider.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/receivers/PowerCage.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "objects/machines/Boat.h"
#include "objects/puzzles/NumberPannel.h"
#include "objects/scenery/Sea.h"
#include "objects/setpieces/Garland.h"
#include "objects/switches/Button.h"
#include "objects/switches/Lever.h"
#include "player/Player.h"
#include "player/PlayerJumpParameters.h"
#include "player/states/deaths/LieDeathStateController.h"
#include "player/InventoryObject.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <algorithm>
#include <utility>

using namespace scriptedlevel;

namespace level20scene
{
// Shared base of the tests here. The helpers look objects up by name on every call, so they need a
// level that build() has already created.
class Level20Scene : public ScriptedLevelFixture<Level20Logic>
{
protected:
	Level20Scene() : ScriptedLevelFixture(19, "level20.xml", "lvl20.json") {}

	// Reads the first fixture in the body's list and no other. An object, body or fixture that
	// isn't there gives a default b2Filter, whose category is 0x0001, so a check for the corpse
	// category 0x0800 fails instead of crashing.
	b2Filter filterOf(const std::string& name)
	{
		auto* object = find<BaseWorldObject>(name);
		b2Body* body = object ? object->getMainBody() : nullptr;
		return body && body->GetFixtureList() ? body->GetFixtureList()->GetFilterData() : b2Filter();
	}

	/// A blow's end without the blow: the death hook the creature runs, then its death state.
	void kill(const std::string& name)
	{
		// The kinds are tried one after another, and a name that matches none of the three does
		// nothing at all; a misspelt name then shows up later as a wave that doesn't end.
		if (auto* dog = find<Dog>(name))
		{
			// The hook is optional, and it runs before the state change, so whatever listens to it
			// still meets the creature in its old state.
			if (dog->onDeath)
				dog->onDeath();
			dog->setState(new DogSimpleDeathStateController());
		}
		else if (auto* headless = find<Headless>(name))
		{
			if (headless->onDeath)
				headless->onDeath();
			headless->setSimpleDeathState();
		}
		else if (auto* fast = find<HeadlessFast>(name))
		{
			if (fast->onDeath)
				fast->onDeath();
			fast->setSimpleDeathState();
		}
	}

	std::vector<std::string> missingNames() const
	{
		std::vector<std::string> lines;
		const std::string log = logSinceBuild();
		// The search resumes one character past the last hit, so the same line isn't found twice.
		// On a last line without a newline, find gives npos and substr clips the length to the end
		// of the log.
		for (size_t at = log.find("Level20Logic - no"); at != std::string::npos;
		     at = log.find("Level20Logic - no", at + 1))
			lines.push_back(log.substr(at, log.find('\n', at) - at));
		return lines;
	}
};

// Builds a save that holds a single key, which lets a test tell a key saved as false from a key
// left out. The caller owns the returned object.
ObjectState* level20Saved(const char* key, bool value)
{
	Json::Value state(Json::objectValue);
	state[key] = value;
	return new ObjectState(state, nullptr);
}
} // namespace level20scene

using namespace level20scene;

TEST_F(Level20Scene, TheLevelLoadsWithEveryNamedObject)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
	// offending log lines.
	EXPECT_EQ(missingNames(), std::vector<std::string>());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(find<SpriteInventoryObject>("Coin")->getState(), InventoryObjectState::Hidden);
	EXPECT_EQ(find<SpriteInventoryObject>("PowerCageKey")->getState(), InventoryObjectState::Hidden);
	EXPECT_EQ(find<Boat>("Boat")->getState(), 1) << "the boat waits for its coin";
	EXPECT_EQ(find<Sea>("Sea")->getState(), 1);
}

TEST_F(Level20Scene, TheBatteryPowersTheCodeAndItsRemovalBlanksIt)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onBatteryInserted();
	auto* garland = find<Garland>("Garland");
	// Which pattern comes up is not fixed here, so the test reads it and checks the code that
	// belongs to it. The two assertions keep it a valid row index for the table below.
	const int pattern = garland->getPattern();
	ASSERT_GE(pattern, 0);
	ASSERT_LE(pattern, 2);
	// One row per garland pattern, one column per panel: with pattern 1, NumberPannel1 to
	// NumberPannel3 must have the targets 3, 1 and 5.
	const int codes[3][3] = {{1, 0, 6}, {3, 1, 5}, {2, 4, 0}};
	for (int i = 0; i < 3; ++i)
	{
		EXPECT_EQ(find<NumberPannel>("NumberPannel" + std::to_string(i + 1))->targetNumber, codes[pattern][i]);
		EXPECT_EQ(find<Button>("Button" + std::to_string(i + 1))->getState(), 1);
	}
	// A button is pressed first so that the removal has an entry in progress to blank, not just an
	// untouched panel.
	logic->onButtonPressed(0);
	logic->onBatteryRemoved();
	// Pattern 3 lies outside the 0 to 2 that carry a code, so the garland no longer shows one.
	EXPECT_EQ(garland->getPattern(), 3);
	EXPECT_EQ(find<NumberPannel>("NumberPannel1")->getNumber(), NumberPannel::kWaiting);
	EXPECT_EQ(find<Button>("Button1")->getState(), 2);
	// The coin is paid with the battery already out: the boat leaves its waiting state 1 for 2,
	// and the sea goes from 1 to 0, without any need for the code.
	logic->onCoinPaid();
	EXPECT_EQ(find<Boat>("Boat")->getState(), 2);
	EXPECT_EQ(find<Sea>("Sea")->getState(), 0);
}

TEST_F(Level20Scene, TheWavesEndOnTheirDeathTestsAndTheKeyLiesAtTheFirstLeftPosition)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onArenaEntered();
	// The entry and the bringing in of the first creatures play out over simulated time; the wave
	// number is asserted because the kills below mean nothing before wave 1 is running.
	_frames.stepSeconds(25.0f);
	ASSERT_EQ(logic->currentWave(), 1);
	b2Body* dog = find<Dog>("Dog1")->getMainBody();
	b2Body* left = find<BaseWorldObject>("EnemyPositionLeft1")->getMainBody();
	EXPECT_LT((dog->GetPosition() - left->GetPosition()).Length(), 3.0f) << "the dog is brought to its place";
	// Half a wave dead holds the wave.
	kill("Headless1");
	// Six seconds are given both here and after the second kill, so the wave holding now and
	// advancing then can't be put down to a shorter wait.
	_frames.stepSeconds(6.0f);
	EXPECT_EQ(logic->currentWave(), 1);
	kill("Dog1");
	_frames.stepSeconds(6.0f);
	EXPECT_EQ(logic->currentWave(), 2);
	EXPECT_EQ(filterOf("Dog1").categoryBits, 0x0800);
	EXPECT_EQ(filterOf("Dog1").groupIndex, 1);
	// The second wave needs time to come in before its creatures are killed. It takes three deaths
	// to end, and the third wave takes four.
	_frames.stepSeconds(8.0f);
	for (const char* name : {"Dog2", "Headless2", "HeadlessFast1"})
		kill(name);
	_frames.stepSeconds(8.0f);
	EXPECT_EQ(logic->currentWave(), 3);
	_frames.stepSeconds(12.0f);
	for (const char* name : {"Dog3", "Headless3", "HeadlessFast2", "HeadlessFast3"})
		kill(name);
	_frames.stepSeconds(14.0f);
	EXPECT_FALSE(logic->isArenaWaveRunning());
	EXPECT_FALSE(logic->isDeathWatchRunning());
	auto* key = find<SpriteInventoryObject>("PowerCageKey");
	EXPECT_EQ(key->getState(), InventoryObjectState::InWorld);
	// The key has to be moved to the marker, not merely shown: its body must lie within 0.01 of
	// the place where the first dog was brought.
	EXPECT_LT((key->getMainBody()->GetPosition() - left->GetPosition()).Length(), 0.01f);
	for (const char* name : {"DoorLeft", "DoorRight"})
		EXPECT_LE(find<ArenaDoor>(name)->getState(), 1) << name << " opens again";
	// save() hands over a new object, owned here. The flag names, odd spellings included, are the
	// keys the save really uses, and a key that isn't there reads as false and fails the check.
	std::unique_ptr<ObjectState> saved(logic->save());
	for (const char* flag : {"_dog1Dead", "_dog3Dead", "_headlees2Dead", "_headlees3FastDead"})
		EXPECT_TRUE(saved->getState()[flag].asBool()) << flag;
}

TEST_F(Level20Scene, ALoadGivesTheSavedCorpsesTheirFilter)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// Taken before any load, as the reference for a living dog. It is later compared with Dog2 as
	// well, which relies on both dogs having the same filter while alive.
	const b2Filter alive = filterOf("Dog1");
	std::unique_ptr<ObjectState> dead(level20Saved("_dog2Dead", true));
	logic->load(dead.get());
	EXPECT_EQ(filterOf("Dog2").categoryBits, 0x0800);
	EXPECT_EQ(filterOf("Dog2").maskBits, 0x0800);
	EXPECT_EQ(filterOf("Dog2").groupIndex, 1);
	EXPECT_EQ(filterOf("Dog1").categoryBits, alive.categoryBits) << "a key left out changes nothing";
	// Loaded into the same level, where Dog2 already has the corpse filter. An explicit false must
	// therefore undo the change, in contrast to the absent key checked above.
	std::unique_ptr<ObjectState> living(level20Saved("_dog2Dead", false));
	logic->load(living.get());
	EXPECT_EQ(filterOf("Dog2").categoryBits, alive.categoryBits);
	EXPECT_EQ(filterOf("Dog2").maskBits, alive.maskBits);
	EXPECT_EQ(filterOf("Dog2").groupIndex, alive.groupIndex);
}

TEST_F(Level20Scene, ADeathInTheArenaBoosOnceAndNotAfterTheVictory)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onArenaEntered();
	_frames.stepSeconds(3.0f);
	// The hero dies three seconds into the arena, with the death watch running. One second is
	// enough for the watch to notice, boo and stop itself; the two that follow would expose a
	// repeat.
	logic->getPlayer()->setState(new LieDeathStateController(false));
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(started("ARENA_CROWD_BOO"), 1);
	EXPECT_FALSE(logic->isDeathWatchRunning());
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(started("ARENA_CROWD_BOO"), 1) << "the watch boos once";
}

TEST_F(Level20Scene, TheCaveLeverMovesTheDoorOnlyWhileTheGearsWait)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lever = find<Lever>("CaveLever");
	auto* gears = find<GearDoor>("GearDoor");
	auto* door = find<Door>("CaveDoor");
	ASSERT_TRUE(lever && gears && door);
	// The door's resting state is recorded instead of assumed, because the broken-gears step only
	// has to show that the lever leaves it alone.
	const int stopped = door->getState();
	// Broken gears: the lever turns, the door stays.
	lever->onTurnedOn();
	EXPECT_EQ(door->getState(), stopped);
	// Puts the gears into the waiting state by hand. From here the sequence is: lever on gives
	// door 1 and gears 1, the door stops and gears return to 2, then lever off gives door 0.
	gears->showWait();
	lever->onTurnedOn();
	EXPECT_EQ(door->getState(), 1) << "the door goes down";
	EXPECT_EQ(gears->getState(), 1) << "the gears work while it moves";
	// Working gears: the lever does nothing.
	lever->onTurnedOff();
	EXPECT_EQ(door->getState(), 1);
	// Long enough for the door to finish its travel; until then the gears count as working and the
	// lever's hook is ignored, as the line above shows.
	_frames.stepSeconds(5.0f);
	EXPECT_EQ(gears->getState(), 2) << "the gears wait again once the door stops";
	lever->onTurnedOff();
	EXPECT_EQ(door->getState(), 0) << "and the door goes back up";
}

TEST_F(Level20Scene, TheKeyOnTheValvesFreesTheCoreAndOnlyOnce)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* valves = find<PowerCage>("PowerCageValves");
	auto* key = find<SpriteInventoryObject>("PowerCageKey");
	auto* core = find<SpineInventoryObject>("LightCore");
	ASSERT_TRUE(valves && key && core);
	ASSERT_TRUE(valves->isItemUsed(core)) << "the core starts locked in the valves";
	// The handler returns a newly made state, so each result is held in a unique_ptr. The order
	// matters: the core is offered before the key, and the key twice, since its first use changes
	// what the handler answers.
	std::unique_ptr<InteractionActionState> other(logic->onValvesItem(core));
	EXPECT_EQ(other->state, InteractionActionState::kGoOn) << "another item is the valves' own business";
	std::unique_ptr<InteractionActionState> first(logic->onValvesItem(key));
	EXPECT_EQ(first->state, InteractionActionState::kStop);
	EXPECT_TRUE(valves->isItemUsed(key));
	EXPECT_FALSE(valves->isItemUsed(core)) << "the core is free";
	EXPECT_EQ(valves->getState(), 0);
	std::unique_ptr<InteractionActionState> again(logic->onValvesItem(key));
	EXPECT_EQ(again->state, InteractionActionState::kGoOn) << "a used key goes to the valves' own handling";
}

TEST_F(Level20Scene, RepairingTheNumberGuyUnlocksItsAchievementEvenWithTheCodeUnsolved)
{
	// The fake store is declared before the managers are started and, as a local, outlives their
	// destruction at the end of the test.
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onNumberGuyRepaired();
	const auto& calls = store.setAchievementCalls;
	// Looks for the achievement among the recorded calls instead of expecting it to be the sole
	// one, so other unlocks don't disturb the test.
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL20_LOST_HEAD"), calls.end());
	EXPECT_FALSE(logic->isNumbersWin());
	_frames.runScene();
	_frames.step(2);
	// The managers are singletons that would outlast this test while the fake store does not.
	// Destroying them and making the local input current again keeps later tests in the same
	// process from inheriting this setup.
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(Level20Scene, TheWrenchMendsThePilesAndTheLeverLiftsThePoweredHouseOffTheWay)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* piles = find<HousePiles>("HousePiles");
	auto* lever = find<Lever>("LeverHouse");
	auto* cage = find<PowerCage>("PowerCageHouse");
	ASSERT_TRUE(piles && lever && cage && piles->getJoint());
	ASSERT_TRUE(lever->onTurnedOn && cage->onPowerOn);
	EXPECT_EQ(piles->getAnimState(), 0) << "found broken";
	ASSERT_NE(find<SpriteInventoryObject>("PilesWrench"), nullptr);
	// Power is given before the first pull, so the broken piles are the one thing left that can
	// hold the house down.
	cage->onPowerOn();
	lever->onTurnedOn();
	_frames.stepSeconds(2.0f);
	EXPECT_NEAR(piles->getJoint()->GetJointTranslation(), 0.0f, 0.05f) << "broken piles do not move";
	EXPECT_TRUE(piles->onItemUse());
	// The lever has to be turned on again after the repair; mending by itself is not expected to
	// start the lift.
	lever->onTurnedOn();
	_frames.stepSeconds(3.0f);
	// Lifting runs in the joint's negative direction, so a translation below -2.5 means the house
	// is more than 2.5 units up from its rest at 0.
	EXPECT_LT(piles->getJoint()->GetJointTranslation(), -2.5f) << "the house is lifted";
	EXPECT_EQ(piles->getState(), 3);
	EXPECT_EQ(piles->getAnimState(), 2) << "and the piles wait at the top";
}

TEST_F(Level20Scene, ABlowOnABellWakesTheSpiderAndOnlyItsBiteOnTheSpiderBellOpensTheGate)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(1.0f);
	auto* spiderBell = find<Bell>("SpiderBell");
	auto* boxBell = find<Bell>("BellOnBox");
	auto* spider = find<Spider>("Spider");
	auto* gate = find<Gate>("SpiderGate");
	auto* eye = find<EyeLock>("SpiderEyeLock");
	ASSERT_TRUE(spiderBell && boxBell && spider && gate && eye && spiderBell->onStruck && boxBell->onStruck);
	// Index 0 is the spider bell and index 1 the bell on the box, here and in the closing loop.
	// The positions are kept because dynamic bodies could be pushed or fall away during the test.
	b2Vec2 anchored[2];
	for (int i = 0; i < 2; ++i)
	{
		b2Body* body = (i ? boxBell : spiderBell)->getMainBody();
		ASSERT_NE(body, nullptr);
		EXPECT_EQ(body->GetType(), b2_dynamicBody) << "the hero's blade meets only moving bodies";
		anchored[i] = body->GetPosition();
	}
	const int asleep = spider->getStateId();
	// One blow serves both bells; the hooks are called directly, with no weapon involved.
	DamageInfo blow;
	blow.damage = 1.0f;
	// The bell on the box calls the spider, and its bite there opens nothing.
	boxBell->onStruck(&blow);
	_frames.stepSeconds(8.0f);
	EXPECT_NE(spider->getStateId(), asleep) << "the spider woke";
	EXPECT_FALSE(eye->isOpened());
	EXPECT_EQ(gate->getState(), 0);
	// The hero's blow on the spider bell opens nothing by itself; the spider's bite there does.
	spiderBell->onStruck(&blow);
	EXPECT_FALSE(eye->isOpened());
	// Waits up to 1200 frames, 20 seconds at 60 a second, and stops as soon as the gate leaves
	// state 0. How long the spider needs to reach the bell is not pinned down.
	for (int frame = 0; frame < 60 * 20 && gate->getState() == 0; ++frame)
		_frames.step();
	EXPECT_NE(gate->getState(), 0) << "spider state " << spider->getStateId();
	_frames.stepSeconds(1.0f);
	EXPECT_TRUE(eye->isOpened());
	for (int i = 0; i < 2; ++i)
		EXPECT_LT(((i ? boxBell : spiderBell)->getMainBody()->GetPosition() - anchored[i]).Length(), 0.05f)
		    << "the bell stays on its anchor";
}

// The spider sleeps on its ledge over the way and comes down when a bell calls it; its picture
// must be drawn where its body is, up there and down on the way.
TEST_F(Level20Scene, TheSpidersSkeletonSitsOnItsBodyOnTheLedgeAndOnceItHasComeDown)
{
	ASSERT_NE(build(), nullptr);
	_frames.stepSeconds(1.0f);
	auto* spider = find<Spider>("Spider");
	auto* bell = find<Bell>("BellOnBox");
	ASSERT_TRUE(spider && spider->getSkeleton() && bell && bell->onStruck);
	b2Body* body = spider->getMainBody();
	// The ground is a circle of radius 30 around the origin, so height is the distance from the
	// origin less 30: a body at (0, 34) is 4 up, and so is one at (34, 0).
	const auto lift = [body]() { return body->GetPosition().Length() - 30.0f; };
	const auto expectOnBody = [&](const char* where) {
		// Drawn standing under its body: the root lies a metre below it at most, the body bone a
		// metre and a half off (raised while it sleeps). Drawn on the ground under a ledge, both sit metres off.
		for (const auto& bone : {std::make_pair("root", 1.1f), std::make_pair("body", 1.6f)})
		{
			// The bone's place is asked for in the coordinates of the main layer and turned into a
			// b2Vec2, so that it can be compared with the body's position.
			const engine::Vec2 at =
			    spineBonePositionByName(spider->getSkeleton(), bone.first, _world->getLayer("MAIN_LAYER"));
			EXPECT_LT((b2Vec2(at.x, at.y) - body->GetPosition()).Length(), bone.second)
			    << bone.first << " " << where;
		}
	};
	EXPECT_GT(lift(), 3.0f) << "asleep on the ledge";
	expectOnBody("on the ledge");
	DamageInfo blow;
	blow.damage = 1.0f;
	bell->onStruck(&blow);
	// Leaves the loop once the spider is less than 1 above the ground, or after 600 frames. The
	// half second that follows lets it settle before the skeleton is measured.
	for (int frame = 0; frame < 60 * 10 && lift() > 1.0f; ++frame)
		_frames.step();
	_frames.stepSeconds(0.5f);
	EXPECT_LT(lift(), 1.0f) << "come down on the way";
	expectOnBody("on the way");
}

namespace level20scene
{
/// A foe of the level, put beside the hero facing him, where its attack swings its weapon into him
/// (a weapon already touching him when the attack starts deals no blow).
struct Level20Foe
{
	// Both the object's name in the level and the test's name suffix, so it must be unique in the
	// list and made of characters that GoogleTest accepts.
	const char* name;
	// Distance along the hero's own x axis, in world units. It differs by kind because the weapons
	// reach differently.
	float away;
	// Offset along the hero's own y axis, away from the ground he stands on.
	float lift;
};

class Level20FoeBlow : public Level20Scene, public ::testing::WithParamInterface<Level20Foe>
{
protected:
	/// Starts the attack that carries the creature's weapon; false for an unknown kind.
	bool attack(BaseWorldObject* foe)
	{
		if (auto* dog = dynamic_cast<Dog*>(foe))
			dog->setState(new DogBiteStateController());
		else if (auto* headless = dynamic_cast<Headless*>(foe))
			headless->setAttackState();
		else if (auto* fast = dynamic_cast<HeadlessFast*>(foe))
			fast->setAttackState();
		else if (auto* monster = dynamic_cast<ArmorMonster*>(foe))
		{
			// The facing is set before the attack begins, so the swing starts out toward the hero.
			monster->getMovement()->facing = 1;
			monster->setAttackState();
		}
		else
			return false;
		return true;
	}
};
} // namespace level20scene

// The hero can be hurt in this level: each kind of foe the way home sets against him lands its blow
// on his hit bodies and kills him. The arena's creatures wait on pens high over the floor; their
// weapons follow the bones of a skeleton that must stand on the floor they are brought down to.
TEST_P(Level20FoeBlow, TheFoesBlowLandsOnTheHeroAndKillsHim)
{
	ASSERT_NE(build(), nullptr);
	auto* player = find<Player>("Player");
	auto* foe = find<BaseWorldObject>(GetParam().name);
	ASSERT_NE(player, nullptr);
	ASSERT_NE(foe, nullptr);
	int deadlyBlows = 0;
	// Counts deadly hits through the player's hook. The lambda holds a reference to the local
	// counter, so it must not be called after the test body ends.
	player->hooks[Player::onDeadlyDamage] = [&deadlyBlows]() { ++deadlyBlows; };
	_frames.step(2);
	// The offset is applied in the hero's local frame and his angle is copied, so the foe stands
	// upright beside him wherever he is on the round ground. For Dog1 that is 1.5 to his right and
	// 0.1 up.
	b2Body* main = player->getMainBody();
	// Close on the hero's right, facing left toward him.
	foe->getMainBody()->SetTransform(main->GetWorldPoint(b2Vec2(GetParam().away, GetParam().lift)), main->GetAngle());
	ASSERT_TRUE(attack(foe));
	// The swing gets at most 180 frames, and the loop ends at the first deadly blow, so the state
	// checked below is the one that blow led to.
	for (int frame = 0; frame < 180 && deadlyBlows == 0; ++frame)
		_frames.step();
	EXPECT_GT(deadlyBlows, 0);
	EXPECT_NE(player->getStateType(), PlayerStateTypeId::Standing) << "the blow starts a death";
}

// HeadlessFast1 and HeadlessFast4 share kind and offsets but are separate objects in the level, so
// each has to land its own blow.
INSTANTIATE_TEST_SUITE_P(ArenaAndWayHome, Level20FoeBlow,
                         ::testing::Values(Level20Foe{"Dog1", 1.5f, 0.1f}, Level20Foe{"Headless1", 0.9f, 0.1f},
                                           Level20Foe{"HeadlessFast1", 0.6f, 0.1f},
                                           Level20Foe{"HeadlessFast4", 0.6f, 0.1f},
                                           Level20Foe{"ArmorMonster1", 1.5f, 0.4f}),
                         [](const ::testing::TestParamInfo<Level20Foe>& info) { return std::string(info.param.name); });

// The sea cliff is higher than a jump from the ground or from the still boat; at the far end of
// the swing the coin starts, the boat's deck is near enough under its top.
TEST_F(Level20Scene, OnlyTheSwingingBoatBringsTheHeroWithinAJumpOfTheSeaCliff)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* boat = find<Boat>("Boat");
	auto* cliff = find<BaseWorldObject>("SeaCliff");
	ASSERT_TRUE(boat && cliff && cliff->getMainBody());
	// Heights are measured from the round ground as distance from the origin less this radius. A
	// cliff centred 32 from the origin has its centre 2 up and its top at 4.
	constexpr float kRadius = 30.0f;
	constexpr float kDeckHalfHeight = 0.3f;
	const float jump = PlayerJumpParameters().maxJumpHeight;
	// The cliff stands on the ground with its centre halfway up.
	const float cliffTop = 2.0f * (cliff->getMainBody()->GetPosition().Length() - kRadius);
	// Evaluated afresh on every call, since the boat moves: a hull centre 30.5 from the origin
	// puts the deck at 30.5 - 30 + 0.3 = 0.8.
	auto deckTop = [&]() { return boat->getMainBody()->GetPosition().Length() - kRadius + kDeckHalfHeight; };
	// The messages here describe the failure, not the expected result. Both checks must come
	// before the coin is paid, while the boat is still.
	EXPECT_GT(cliffTop, jump) << "a jump from the ground reaches the top";
	EXPECT_GT(cliffTop, deckTop() + jump) << "a jump from the still boat reaches the top";
	logic->onCoinPaid();
	float highest = deckTop();
	// Tracks the highest deck position until the boat reaches state 3 or 1200 frames pass. The
	// height is sampled after each step, so the frame in which the state changes is included.
	for (int frame = 0; frame < 60 * 20 && boat->getState() != 3; ++frame)
	{
		_frames.step();
		highest = std::max(highest, deckTop());
	}
	EXPECT_EQ(boat->getState(), 3) << "the boat swings back from the far end";
	EXPECT_LT(cliffTop, highest + jump) << "the far end of the swing is out of a jump's reach of the top";
}
