#include "support/ScriptedLevelFixture.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/spider/Spider.h"
#include "levels/chapter3/level20/Level20Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/doors/Door.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/doors/GearDoor.h"
#include "objects/machines/Boat.h"
#include "objects/mechanisms/HousePiles.h"
#include "objects/puzzles/NumberPannel.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/PowerCage.h"
#include "objects/setpieces/Garland.h"
#include "objects/setpieces/Lvl20MusicMachine.h"
#include "objects/switches/Lever.h"
#include "objects/switches/Switcher.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level20playthrough
{
/// Between these distances from the planet's centre an arena creature stands on the floor: above,
/// it waits on its pen; below, its corpse falls through the ground.
constexpr float kLevel20TraceFloorLow = 30.0f;
constexpr float kLevel20TraceFloorHigh = 33.0f;
/// A lever's state while it turns off.
constexpr int kLevel20LeverTurningOff = 2;

/// A recording in which a foe strikes the hero, and the levers it throws off on the way.
struct Level20Strike
{
	const char* recording;
	const char* foe;
	std::vector<std::string> levers;
};

class Level20PlayThrough : public ScriptedLevelFixture<Level20Logic>
{
protected:
	Level20PlayThrough() : ScriptedLevelFixture(19, "level20.xml", "lvl20.json") {}

	/// The arena's creatures on its floor: polar angle and state.
	void traceArena(int frame) const
	{
		for (const char* kind : {"Dog", "Headless", "HeadlessFast"})
			for (int n = 1; n <= 3; ++n)
			{
				auto* foe = find<BaseWorldObject>(kind + std::to_string(n));
				const float r = foe ? foe->getMainBody()->GetPosition().Length() : 0.0f;
				if (r < kLevel20TraceFloorLow || r > kLevel20TraceFloorHigh)
					continue;
				int state = -1;
				if (auto* dog = dynamic_cast<Dog*>(foe))
					state = dog->getStateId();
				else if (auto* headless = dynamic_cast<Headless*>(foe))
					state = headless->getStateId();
				else if (auto* fast = dynamic_cast<HeadlessFast*>(foe))
					state = fast->getStateId();
				std::printf("%d   %s%d %.2f/%d\n", frame, kind, n, polarOf(foe->getMainBody()), state);
			}
	}

	/// Plays the recording until the named arena creature has hurt the hero, and expects it did.
	/// QM_LEVEL20_TRACE=<frames> prints the hero and the arena's creatures to re-record by.
	void expectStruckBy(const char* recording, const char* creature)
	{
		Level20Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		Player* player = logic->getPlayer();
		ASSERT_NE(player, nullptr);
		const char* trace = std::getenv("QM_LEVEL20_TRACE");
		const int every = trace ? std::max(1, std::atoi(trace)) : 0;
		int frame = 0;
		auto struck = [&]() {
			return hurtBy(creature);
		};
		ASSERT_TRUE(play(recording,
		                 [&]() {
			                 if (every && ++frame % every == 0)
			                 {
				                 std::printf("%d polar %.2f st %d dead %d wave %d\n", frame,
				                             polarOf(player->getMainBody()), static_cast<int>(player->getStateType()),
				                             player->isDead() ? 1 : 0, logic->currentWave());
				                 traceArena(frame);
			                 }
			                 return struck();
		                 },
		                 60 * 8));
		EXPECT_TRUE(struck()) << creature << " never hurt the hero";
	}

	/// Whether the named object of this level has struck the hero.
	bool heroStruckBy(const std::string& attacker) const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		for (const Json::Value& entry : report["damage"])
			if (entry.get("level", "").asString() == levelName() && entry.get("attacker", "").asString() == attacker &&
			    entry.get("victimClass", "").asString() == PlayReport::kPlayer)
				return true;
		return false;
	}

	/// Plays the recording until the named foe has struck the hero, and expects it did and that
	/// each named lever turned off on the way (its state 2).
	void expectStrike(const Level20Strike& strike)
	{
		const char* recording = strike.recording;
		const char* foe = strike.foe;
		const std::vector<std::string>& levers = strike.levers;
		ASSERT_NE(build(), nullptr);
		std::vector<Lever*> watched;
		for (const std::string& name : levers)
		{
			watched.push_back(find<Lever>(name));
			ASSERT_NE(watched.back(), nullptr) << name;
		}
		auto* attacker = find<BaseWorldObject>(foe);
		ASSERT_NE(attacker, nullptr) << foe;
		Player* player = find<Player>("Player");
		ASSERT_NE(player, nullptr);
		// QM_LEVEL20_TRACE=<frames> prints the hero and the foe to re-record by.
		const char* trace = std::getenv("QM_LEVEL20_TRACE");
		const int every = trace ? std::max(1, std::atoi(trace)) : 0;
		int frame = 0;
		std::set<std::string> turnedOff;
		ASSERT_TRUE(play(recording,
		                 [&]() {
			                 if (every && ++frame % every == 0)
				                 std::printf("%d hero %.2f/%d dead %d %s %.2f/%.2f %s\n", frame,
				                             polarOf(player->getMainBody()), static_cast<int>(player->getStateType()),
				                             player->isDead() ? 1 : 0, foe, polarOf(attacker->getMainBody()),
				                             attacker->getMainBody()->GetPosition().Length() - 30.0f,
				                             saved(attacker).toStyledString().substr(0, 40).c_str());
			                 for (Lever* lever : watched)
				                 if (lever->getState() == kLevel20LeverTurningOff)
					                 turnedOff.insert(lever->getName());
			                 return heroStruckBy(foe);
		                 },
		                 60 * 8));
		EXPECT_TRUE(heroStruckBy(foe)) << foe << " never struck the hero";
		EXPECT_EQ(turnedOff, std::set<std::string>(levers.begin(), levers.end())) << "levers thrown off";
	}

	/// Plays the recording until a cage has hurt the hero, and expects the named one did.
	void expectBurntBy(const char* recording, const char* cage)
	{
		expectStruckBy(recording, "Cage");
		const std::vector<std::string> attackers = reported("damage", "attacker");
		EXPECT_NE(std::find(attackers.begin(), attackers.end(), cage), attackers.end()) << cage << " burnt no one";
	}
};
} // namespace level20playthrough

using level20playthrough::Level20PlayThrough;

// The recorded keys walk the hero into the arena and fight its three waves there with the shovel,
// and he takes the key it lays out. The battery powers the garland, which shows one of three codes;
// the buttons dial each in turn on the panels and the number lever pays out the coin for the shown
// one; the screwdriver mends the number guy on the way. The coin sets the boat swinging, and from the top of its swing he jumps
// up the sea cliff. The key frees the light core from the valves; the core turns the ferris wheel
// a while and then powers the house, whose piles, mended with the wrench, lift it off the way at
// the lever. The armour monster, roused as the hero comes near, smashes about and rings the spider
// bell: the spider wakes on its ledge and its bite opens the eye lock and the gate. The hero can be
// hurt all the way: he fells the waves' creatures before their blows land and runs past the
// monster's back under its raised arms. The gear mends the gear door, the cave lever lifts the
// cave door, and the Home ends the level and opens level 21.
// When the scene changes, edit or re-record level20_playthrough.txt beside this file;
// QM_LEVEL20_TRACE=<frames> prints the route's state and the monster's every that many frames, the
// arena's creatures while a wave runs and the hero's deaths, to re-record by.
TEST_F(Level20PlayThrough, ThroughTheArenaAndTheMachinesHome)
{
	openStore();
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	auto* core = find<InventoryObject>("LightCore");
	auto* valves = find<PowerCage>("PowerCageValves");
	auto* houseCage = find<PowerCage>("PowerCageHouse");
	auto* piles = find<HousePiles>("HousePiles");
	auto* spider = find<Spider>("Spider");
	auto* bell = find<Bell>("SpiderBell");
	auto* boxBell = find<Bell>("BellOnBox");
	auto* eye = find<EyeLock>("SpiderEyeLock");
	auto* gate = find<Gate>("SpiderGate");
	auto* gears = find<GearDoor>("GearDoor");
	auto* caveDoor = find<Door>("CaveDoor");
	auto* monster = find<ArmorMonster>("ArmorMonster1");
	auto* key = find<InventoryObject>("PowerCageKey");
	auto* battery = find<InventoryObject>("Battery");
	auto* garland = find<Garland>("Garland");
	auto* boat = find<Boat>("Boat");
	auto* panel1 = find<NumberPannel>("NumberPannel1");
	auto* panel2 = find<NumberPannel>("NumberPannel2");
	auto* panel3 = find<NumberPannel>("NumberPannel3");
	ASSERT_TRUE(core && valves && houseCage && piles && spider && bell && boxBell && eye && gate && gears && caveDoor && monster);
	ASSERT_TRUE(key && battery && garland && boat && panel1 && panel2 && panel3);
	auto* machine = find<Lvl20MusicMachine>("Lvl20MusicMachine");
	auto* nest = find<BaseWorldObject>("SpiderNest");
	ASSERT_TRUE(machine && nest);
	// How near the hero came to the props beside the way.
	float nearestMachine = 1.0e9f;
	float nearestNest = 1.0e9f;
	const char* trace = std::getenv("QM_LEVEL20_TRACE");
	const int every = trace ? std::max(1, std::atoi(trace)) : 0;
	int frame = 0;
	// Every blow that reaches the hero kills him: the recording must keep him clear of them all.
	int deaths = 0;
	bool wasDead = false;
	ASSERT_TRUE(play("level20_playthrough.txt",
	                 [&]() {
		                 const b2Vec2 at = player->getMainBody()->GetPosition();
		                 nearestMachine = std::min(nearestMachine, (machine->getMainBody()->GetPosition() - at).Length());
		                 nearestNest = std::min(nearestNest, (nest->getMainBody()->GetPosition() - at).Length());
		                 const bool dead = player->isDead();
		                 if (every && dead && !wasDead)
			                 std::printf("%d the hero dies\n", frame);
		                 deaths += dead && !wasDead ? 1 : 0;
		                 wasDead = dead;
		                 if (every && ++frame % every == 0)
			                 std::printf("%d polar %.2f st %d dead %d wave %d held %d core %d valves %d house %d "
			                             "piles %d/%d/%.3f spider %.1f/%.1f/%d bells %d %d eye %d gate %d gears %d cave %d/%.3f "
			                             "monster %.2f/%d/%.0f/%.0f arms %.2f %.2f\n",
			                             frame, polarOf(player->getMainBody()),
			                             static_cast<int>(player->getStateType()), player->isDead() ? 1 : 0,
			                             logic->currentWave(),
			                             player->inventory ? player->inventory->countHeldItems() : -1,
			                             core->getState(), valves->getState(), houseCage->getState(),
			                             piles->getAnimState(), piles->getState(),
			                             piles->getJoint()->GetJointTranslation(), polarOf(spider->getMainBody()),
			                             spider->getMainBody()->GetPosition().Length() - 30.0f, spider->getStateId(),
			                             bell->getState(), boxBell->getState(), eye->getState(), gate->getState(),
			                             gears->getState(), caveDoor->getState(),
			                             caveDoor->getJoint()->GetJointTranslation(), polarOf(monster->getMainBody()),
			                             monster->getStateId(), monster->getBarrierLife(), monster->getLife(),
			                             polarOf(monster->getArmBody(0)), polarOf(monster->getArmBody(1)));
		                 if (every && frame % every == 0)
			                 std::printf("%d   height %.2f code %d panels %d%d%d boat %.2f/%.2f items %d %d open %d\n", frame,
			                             player->getMainBody()->GetPosition().Length() - 30.0f, garland->getPattern(),
			                             panel1->getNumber(), panel2->getNumber(), panel3->getNumber(),
			                             polarOf(boat->getMainBody()),
			                             boat->getMainBody()->GetPosition().Length() - 30.0f, key->getState(),
			                             battery->getState(), player->inventory && player->inventory->isOpen() ? 1 : 0);
		                 if (every && frame % every == 0 && logic->currentWave() != 0)
			                 traceArena(frame);
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(deaths, 0) << "the hero was struck down on the way";
	expectUnhurt();
	expectHurt({"Dog", "Headless", "HeadlessFast"});
	// The waves and the house's power are kept in no record.
	EXPECT_EQ(logic->currentWave(), 0) << "the arena's waves are over";
	EXPECT_TRUE(piles->powered) << "the light core powers the house";
	EXPECT_EQ(saved("HousePiles")["PrismaticStateHouse"]["State"], 3) << "the piles lifted the house";
	EXPECT_EQ(saved("SpiderEyeLock")["State"], 3) << "the spider's bite on the bell opened the eye lock";
	EXPECT_NE(saved("SpiderGate")["GateState"], 0) << "the spider gate opened";
	EXPECT_EQ(saved("GearDoor")["State"], 2) << "the gear door mended and idle";
	EXPECT_EQ(saved("CaveDoor")["State"], 3) << "the cave door lifted off the way";
	EXPECT_TRUE(logic->isNumbersWin()) << "the code on the panels paid the coin";
	EXPECT_NE(boat->getState(), 1) << "the coin set the boat swinging";
	expectUsed({"BatteryPlace", "Button1", "Button2", "Button3", "NumberLever", "NumberGuy", "SwitcherCoin", "Boat",
	            "PowerCageValves", "PowerCageFerrisWheel", "PowerCageHouse", "HousePiles", "LeverHouse", "GearDoor",
	            "CaveLever"});
	// The music machine by the way plays the level's tune from its view on; the hero walks past it
	// and under the spider's nest on its ledge.
	EXPECT_LT(nearestMachine, 1.0f) << "the hero never passed the music machine";
	EXPECT_LT(nearestNest, 3.5f) << "the hero never passed under the spider's nest";
	SkeletonAnimationBody* tune = machine->findSkeletonAnimation("MusicMachine");
	ASSERT_NE(tune, nullptr);
	ASSERT_NE(tune->getCurrent(0), nullptr);
	EXPECT_EQ(tune->getCurrent(0)->getAnimationName(), "On") << "the music machine stopped";
	EXPECT_GE(started("LEVEL_20_MUSIC"), 1) << "the music machine's tune never started";
	expectLevelEnd("level21", "the Home's ending did not come", {"LVL20_ARENA_TRIP", "LVL20_LOST_HEAD"});
}

// Right of the start lies a battery by a battery switch: the hero picks it up, puts it into the
// switch, throws the switch on, off and on again, and walks left to the level's post, which keeps
// the switch on; the tear-down's continue from that post must bring it back on.
TEST_F(Level20PlayThrough, TheBatterySwitchTakesItsBatteryAndIsThrownOnAndOff)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* switcher = find<Switcher>("Switcher");
	ASSERT_NE(switcher, nullptr);
	EXPECT_EQ(switcher->getState(), 4) << "the switch waits empty";
	std::vector<int> states{switcher->getState()};
	ASSERT_TRUE(playAll("level20_battery_switch.txt",
	                    [&]() {
		                    if (states.back() != switcher->getState())
			                    states.push_back(switcher->getState());
	                    },
	                    60));
	// Empty, battery in, turning on, on, turning off, off, turning on, on.
	EXPECT_EQ(states, (std::vector<int>{4, 2, 3, 1, 0, 2, 3, 1}));
	expectUsed({"Switcher"});
	expectCheckpoints(1);
	EXPECT_EQ(saved("Switcher")["State"], 1) << "the post kept the switch on";
	expectNoDeaths();
}

// The arena's creatures hurt a hero who does not fight back: its first wave's dog bites one who
// stands still, and the headless of that wave strikes one who fells the dog as the main
// recording does and then lowers his shovel.
TEST_F(Level20PlayThrough, TheFirstWavesDogBitesAHeroWhoStandsStill)
{
	expectStruckBy("level20_dog_bite.txt", "Dog");
}

TEST_F(Level20PlayThrough, TheArenasHeadlessStrikesAHeroWhoStopsSwinging)
{
	expectStruckBy("level20_headless_strike.txt", "Headless");
}

// The arena's cages hang their burning curtains at the start of each wave: a hero who walks into a
// cage while its curtain burns is burnt, by the left cage before its curtain goes out early in the
// first wave, and by the right one, whose curtain burns longer.
TEST_F(Level20PlayThrough, TheLeftCagesCurtainBurnsAHeroWhoWalksIntoIt)
{
	expectBurntBy("level20_cage_left.txt", "CageLeft");
}

TEST_F(Level20PlayThrough, TheRightCagesCurtainBurnsAHeroWhoWalksIntoIt)
{
	expectBurntBy("level20_cage_right.txt", "CageRight");
}

// Each of the arena's later dogs and headless, and each foe on the way home, lands a blow on a
// hero who leaves it be. In the arena the hero fells what came before as the play-through does and
// then stops swinging at the one the recording is about (the fast headless only dash past him).
// Past the arena the foes strike a hero who stays in their way: the spider, called by his blow on
// the bell on the box while he stands between it and the bell; the armour monster, which follows
// him to the cave lever, where he throws the lever on and off again.
const level20playthrough::Level20Strike kLevel20Strikes[] = {
    {"level20_dog2_bite.txt", "Dog2", {}},
    {"level20_headless2_strike.txt", "Headless2", {}},
    {"level20_dog3_bite.txt", "Dog3", {}},
    {"level20_headless3_strike.txt", "Headless3", {}},
    {"level20_spider_bite.txt", "Spider", {}},
    {"level20_monster_strike.txt", "ArmorMonster1", {"CaveLever"}},
};

TEST_F(Level20PlayThrough, TheSecondWavesDogBitesAHeroWhoStopsSwinging)
{
	expectStrike(kLevel20Strikes[0]);
}

TEST_F(Level20PlayThrough, TheSecondWavesHeadlessStrikesAHeroWhoStopsSwinging)
{
	expectStrike(kLevel20Strikes[1]);
}

TEST_F(Level20PlayThrough, TheThirdWavesDogBitesAHeroWhoStopsSwinging)
{
	expectStrike(kLevel20Strikes[2]);
}

TEST_F(Level20PlayThrough, TheThirdWavesHeadlessStrikesAHeroWhoStopsSwinging)
{
	expectStrike(kLevel20Strikes[3]);
}

TEST_F(Level20PlayThrough, TheSpiderBitesAHeroBetweenItAndTheBellOnTheBox)
{
	expectStrike(kLevel20Strikes[4]);
}

TEST_F(Level20PlayThrough, TheArmourMonsterStrikesAHeroWhoWaitsAtTheCaveLever)
{
	expectStrike(kLevel20Strikes[5]);
}

// Before the house has its power and its mended piles, the house lever still turns on and off at
// the hero's Action, and moves nothing.
TEST_F(Level20PlayThrough, TheHouseLeverTurnsOnAndOffBeforeTheHouseHasPower)
{
	ASSERT_NE(build(), nullptr);
	auto* lever = find<Lever>("LeverHouse");
	auto* piles = find<HousePiles>("HousePiles");
	ASSERT_TRUE(lever && piles);
	std::vector<int> states{lever->getState()};
	ASSERT_TRUE(playAll("level20_house_lever.txt",
	                    [&]() {
		                    if (states.back() != lever->getState())
			                    states.push_back(lever->getState());
	                    },
	                    60));
	// Off, turning on, on, turning off, off.
	EXPECT_EQ(states, (std::vector<int>{3, 0, 1, 2, 3}));
	EXPECT_FALSE(piles->powered);
	EXPECT_EQ(saved("HousePiles")["PrismaticStateHouse"]["State"], 2) << "the piles moved";
	expectUsed({"LeverHouse"});
	expectNoDeaths();
}

// Each button counts its panel on from the blank, a digit a press: ten presses on each of the
// three show every digit, and the panels keep the last (nine) until the number lever checks them.
TEST_F(Level20PlayThrough, EachButtonDialsItsPanelThroughEveryDigit)
{
	ASSERT_NE(build(), nullptr);
	std::vector<NumberPannel*> panels;
	for (int i = 1; i <= 3; ++i)
		panels.push_back(find<NumberPannel>("NumberPannel" + std::to_string(i)));
	ASSERT_TRUE(panels[0] && panels[1] && panels[2]);
	std::vector<std::set<int>> shown(panels.size());
	ASSERT_TRUE(playAll("level20_number_panels.txt",
	                    [&]() {
		                    for (size_t i = 0; i < panels.size(); ++i)
			                    shown[i].insert(panels[i]->getNumber());
	                    },
	                    60));
	const std::set<int> everyDigit{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, NumberPannel::kWaiting};
	for (size_t i = 0; i < panels.size(); ++i)
	{
		EXPECT_EQ(shown[i], everyDigit) << "panel " << i + 1;
		EXPECT_EQ(panels[i]->getNumber(), 9) << "panel " << i + 1;
	}
	expectUsed({"Button1", "Button2", "Button3"});
	expectNoDeaths();
}
