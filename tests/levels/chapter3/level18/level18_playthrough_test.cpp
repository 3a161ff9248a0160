#include "support/ScriptedLevelFixture.h"

#include "app/state/ObjectState.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderHandler.h"
#include "creatures/spider/SpiderStateController.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "player/PlayerLightAura.h"
#include "objects/doors/HouseDoor.h"
#include "objects/doors/SlowGates.h"
#include "objects/lights/PrincessStatue.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/receivers/Bell.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/repairables/Level18HouseFloor.h"
#include "objects/repairables/Level18Pavilion.h"
#include "objects/switches/UpdownSwitcher.h"

#include <box2d/b2_prismatic_joint.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level18playthrough
{
/// What the hero's light did along a run, frame by frame.
struct Level18LightLog
{
	bool auraLit = false;
	/// The light key lit the aura while a statue held his light.
	bool auraLitInTheDark = false;
	/// A statue took his light, and later one gave it back.
	bool taken = false;
	bool givenBack = false;
	/// The house's floor was mended only while he had his light back.
	bool floorMendedBeforeItCameBack = false;
	bool floorMendedAfter = false;
	/// The same for the pavilion over the way, and whether its walls ever stood while its floor
	/// let go (the repaired window).
	bool pavilionMendedBeforeItCameBack = false;
	bool pavilionMendedAfter = false;
	bool pavilionWallsStood = false;
};

/// What the bell and the spiders did along a run: the first frame of each sight, -1 for never.
/// The hero's light flash calls the spiders too, so what follows the bell is told apart from
/// what follows the first light.
struct Level18SpiderLog
{
	int bellRang = -1;
	int lit = -1;
	/// The watching spider and the puzzle spider ran at an alarm.
	int watcherRan = -1;
	int puzzleRan = -1;
	/// The sleeping spider woke from its sleep, and its handler took it over.
	bool sleeperSlept = false;
	int sleeperWoke = -1;
	int sleeperActive = -1;
	/// The puzzle spider's routes, in the order it walked them, and when it took the planet's.
	std::vector<std::string> puzzleRoutes;
	int puzzleOnThePlanet = -1;

	/// Whether the sight came after the bell rang and before the hero first lit his light.
	bool answersTheBell(int frame) const
	{
		return bellRang >= 0 && frame >= bellRang && (lit < 0 || frame < lit);
	}
};

/// Notes the frame the first time the sight is seen.
void level18FirstSeen(int& at, bool seen, int frame)
{
	if (at < 0 && seen)
		at = frame;
}

/// The states an object went through, each run of one state kept once.
struct Level18StateTrail
{
	std::function<int()> now;
	std::vector<int> seen;

	void note()
	{
		const int state = now();
		if (seen.empty() || seen.back() != state)
			seen.push_back(state);
	}
};

/// Whether each fixture collides with something (a mended part) or with nothing.
bool level18AllSolid(const std::vector<b2Fixture*>& fixtures, bool solid)
{
	return !fixtures.empty() && std::all_of(fixtures.begin(), fixtures.end(), [solid](b2Fixture* fixture) {
		return (fixture->GetFilterData().categoryBits != 0) == solid;
	});
}

class Level18PlayThrough : public ScriptedLevelFixture<Level18Logic>
{
protected:
	Level18PlayThrough() : ScriptedLevelFixture(17, "level18.xml", "lvl18.json") {}

	/// Where the hero stands round the planet, in degrees (the start is 90).
	float heroPolar(Level18Logic* logic) const
	{
		const b2Vec2 at = logic->getPlayer()->getMainBody()->GetPosition();
		return std::atan2(at.y, at.x) * 180.0f / 3.14159265f;
	}

	/// Plays the recording to the level's end. QM_TRACE_PLAYTHROUGH prints where the hero is, whether
	/// he holds his light, and how the left switcher and its block stand, every 30 frames
	/// (QM_TRACE_EVERY frames), to re-record by.
	::testing::AssertionResult playToTheEnd(Level18Logic* logic, const std::string& recording, Level18LightLog& light,
	                                        const std::function<void()>& watch = {})
	{
		LevelInfo* level = _row->getLevelInfo();
		PlayerLightAura* aura = logic->getLightAura();
		const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
		const int every = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
		int frame = 0;
		auto* block = find<BigMovingBlock>("LeftMovingBlock");
		auto* switcher = find<UpdownSwitcher>("LeftUpdownSwitcher");
		auto* floor = find<Level18HouseFloor>("Floor");
		auto* pavilion = find<Level18Pavilion>("Pavilion");
		return play(
			recording,
			[&]() {
				Player* player = logic->getPlayer();
				const bool lit = aura && aura->getAuraState() == PlayerLightAura::Lighting;
				light.auraLit = light.auraLit || lit;
				if (player && !player->hasLight)
				{
					light.taken = true;
					light.auraLitInTheDark = light.auraLitInTheDark || lit;
				}
				else if (player && light.taken)
					light.givenBack = true;
				const bool mended = floor && floor->getRepairState() != 0;
				light.floorMendedAfter = light.floorMendedAfter || (mended && light.givenBack);
				light.floorMendedBeforeItCameBack = light.floorMendedBeforeItCameBack || (mended && !light.givenBack);
				const bool pavilionMended = pavilion && pavilion->getRepairState() != 0;
				light.pavilionMendedAfter = light.pavilionMendedAfter || (pavilionMended && light.givenBack);
				light.pavilionMendedBeforeItCameBack =
					light.pavilionMendedBeforeItCameBack || (pavilionMended && !light.givenBack);
				light.pavilionWallsStood =
					light.pavilionWallsStood || (pavilion && level18AllSolid(pavilion->getRepairedFixtures(), true) &&
				                                 level18AllSolid(pavilion->getBrokenFixtures(), false));
				if (trace && frame % every == 0 && player && player->getMainBody())
				{
					const b2Vec2 p = player->getMainBody()->GetPosition();
					std::printf("frame %d polar %.2f lift %.2f state %d light %d switcher %d block %d at %.2f\n",
					            frame, heroPolar(logic), p.Length() - 16.0f, static_cast<int>(player->getStateType()),
					            player->hasLight ? 1 : 0, switcher ? switcher->getState() : -1,
					            block ? block->state : -1,
					            block && block->getJoint() ? block->getJoint()->GetJointTranslation() : 0.0f);
				}
				if (watch)
					watch();
				++frame;
				return level->isCompleted();
			},
			60 * 15);
	}

	/// The statue where the dark trail begins took the light, the one past the left block gave it
	/// back, and only then did the light mend the house's floor for the hero to pass its wall, and
	/// the pavilion over the way there: its walls stood while its floor let go, and back out of
	/// the light its floor holds again.
	void expectLightTakenAndGivenBack(const Level18LightLog& light)
	{
		EXPECT_TRUE(light.auraLit) << "the light key never lit the aura";
		EXPECT_TRUE(light.taken) << "no statue took the hero's light";
		EXPECT_FALSE(light.auraLitInTheDark) << "the light key lit the aura while the hero had no light";
		EXPECT_TRUE(light.givenBack) << "no statue gave the hero's light back";
		EXPECT_FALSE(light.floorMendedBeforeItCameBack) << "the house's floor was mended without the light";
		EXPECT_TRUE(light.floorMendedAfter) << "the light given back never mended the house's floor";
		EXPECT_FALSE(light.pavilionMendedBeforeItCameBack) << "the pavilion was mended without the light";
		EXPECT_TRUE(light.pavilionMendedAfter) << "the light given back never mended the pavilion";
		EXPECT_TRUE(light.pavilionWallsStood) << "the pavilion's walls never stood with its floor let go";
		auto* pavilion = find<Level18Pavilion>("Pavilion");
		ASSERT_NE(pavilion, nullptr);
		EXPECT_TRUE(level18AllSolid(pavilion->getBrokenFixtures(), true) &&
		            level18AllSolid(pavilion->getRepairedFixtures(), false))
			<< "out of the light the pavilion's floor holds again and its walls are gone";
		const struct
		{
			const char* name;
			int state;
		} statues[] = {{"DarkTrailStatue", 2}, {"HouseStatue", 4}};
		for (const auto& statue : statues)
		{
			auto* found = find<PrincessStatue>(statue.name);
			ASSERT_NE(found, nullptr) << statue.name;
			std::unique_ptr<ObjectState> saved(found->save());
			EXPECT_EQ(saved->getState()["State"].asInt(), statue.state) << statue.name;
			EXPECT_FALSE(saved->getState()["IsActive"].asBool()) << statue.name << " waits still";
		}
	}

	/// The watch of the bell and the spiders for playToTheEnd. QM_TRACE_PLAYTHROUGH also prints
	/// where the spiders stand.
	std::function<void()> watchSpiders(Level18Logic* logic, Level18SpiderLog& log)
	{
		auto* bell = find<Bell>("Bell");
		auto* sleeper = find<Spider>("SpiderAwake");
		auto* puzzle = find<Spider>("SpiderPazzle");
		auto* watcher = find<Spider>("SpiderAlarm");
		auto* second = find<Spider>("SpiderAlarm2");
		auto* monster = find<BaseWorldObject>("ArmorMonster1");
		const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
		const int every = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
		auto frame = std::make_shared<int>(0);
		PlayerLightAura* aura = logic->getLightAura();
		return [=, &log]() {
			const int now = *frame;
			level18FirstSeen(log.bellRang, bell && bell->getState() == 0, now);
			level18FirstSeen(log.lit, aura && aura->getAuraState() == PlayerLightAura::Lighting, now);
			level18FirstSeen(log.watcherRan, logic->getAlarmSpiderHandler()->getState() == SpiderHandler::AlarmRun, now);
			level18FirstSeen(log.puzzleRan, logic->getPuzzleSpiderHandler()->getState() == SpiderHandler::AlarmRun, now);
			if (sleeper)
			{
				const int state = sleeper->getStateId();
				log.sleeperSlept = log.sleeperSlept || state == SpiderStateId::SleepingUp;
				level18FirstSeen(log.sleeperWoke, log.sleeperSlept && state == SpiderStateId::AwakingUp, now);
			}
			level18FirstSeen(log.sleeperActive,
			                 logic->getSleepingSpiderHandler()->getState() != SpiderHandler::Idle, now);
			const std::string route = puzzle ? puzzle->getMovementGroupName() : std::string();
			if (log.puzzleRoutes.empty() || log.puzzleRoutes.back() != route)
				log.puzzleRoutes.push_back(route);
			level18FirstSeen(log.puzzleOnThePlanet, route == "Planet", now);
			if (trace && *frame % every == 0)
			{
				auto polar = [](Spider* spider) {
					const b2Vec2 at = spider && spider->getMainBody() ? spider->getMainBody()->GetPosition() : b2Vec2(0, 0);
					return std::atan2(at.y, at.x) * 180.0f / 3.14159265f;
				};
				const b2Vec2 beast = monster && monster->getMainBody() ? monster->getMainBody()->GetPosition() : b2Vec2(0, 0);
				std::printf("frame %d bell %d watcher %.1f/%d second %.1f/%d sleeper %.1f/%d puzzle %.1f/%d %s "
				            "monster %.1f hurt by %zu\n",
				            *frame, bell ? bell->getState() : -1, polar(watcher), watcher ? watcher->getStateId() : -1,
				            polar(second), second ? second->getStateId() : -1, polar(sleeper),
				            sleeper ? sleeper->getStateId() : -1, polar(puzzle), puzzle ? puzzle->getStateId() : -1,
				            route.c_str(), std::atan2(beast.y, beast.x) * 180.0f / 3.14159265f, heroAttackers().size());
			}
			++*frame;
		};
	}

	/// Plays a recording in which the hero lingers under the named slow gates: until they struck
	/// him and, with him dead, went on down to the ground. They alone hurt him, and they struck him
	/// coming down, on their way to the upper limit, where they stand shut.
	void expectTheGatesAloneStrikeHim(const std::string& name, const std::string& recording)
	{
		Level18Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		auto* gates = find<SlowGates>(name);
		ASSERT_NE(gates, nullptr) << name << " is not in the level";
		int stateAtTheStrike = -1;
		ASSERT_TRUE(play(
			recording,
			[&]() {
				Player* player = logic->getPlayer();
				if (stateAtTheStrike < 0 && player && player->getStateType() == PlayerStateTypeId::Dead)
					stateAtTheStrike = gates->getState();
				return stateAtTheStrike >= 0 && gates->getState() == 2;
			},
			60 * 30));
		EXPECT_EQ(heroAttackers(), std::vector<std::string>{name});
		EXPECT_EQ(stateAtTheStrike, 0);
	}

	/// The names of what hurt the hero in this level, as the report's damage records name them.
	std::vector<std::string> heroAttackers() const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		std::vector<std::string> names;
		for (const Json::Value& entry : report["damage"])
			if (entry["level"].asString() == levelName() && entry["victimClass"].asString() == "Player")
				names.push_back(entry["attacker"].asString());
		return names;
	}

	bool heroHurtBy(const std::string& name) const
	{
		const std::vector<std::string> names = heroAttackers();
		return std::find(names.begin(), names.end(), name) != names.end();
	}
};
} // namespace level18playthrough

using namespace level18playthrough;

// The recorded keys bring the hero out of the home door and left along the dark trail, whose
// achievement comes first: its statue takes his light (the light key then does nothing); the
// spare part mends the left switcher, whose block rises for him to pass under; the statue past
// it gives the light back, which mends the house's floor for the two seconds he needs to walk
// through its wall; the lever raises the house door; the Home's Action ends the level and opens
// level 19.
// When the scene changes, edit or re-record level18_dark_trail.txt beside this file.
TEST_F(Level18PlayThrough, ByTheDarkTrailThroughTheBlockTheLightAndTheDoorToTheHome)
{
	openStore();
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Level18LightLog light;
	ASSERT_TRUE(playToTheEnd(logic, "level18_dark_trail.txt", light));
	expectLightTakenAndGivenBack(light);
	// The trail taken is kept in no record.
	EXPECT_TRUE(logic->isDarkTrailTaken());
	expectUsed({"UpdownSwitcherComponent", "LeftUpdownSwitcher", "HouseLever"});
	expectLevelEnd("level19", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)),
	               {"LVL18_LEFT_WAY_DARK_TRAIL"}, {"LVL18_RIGHT_WAY_STRANGE_TRAIL"});
}

// The recorded keys bring the hero out of the home door and right first, along the strange trail
// to its achievement and on into the spiders' streets, where the watching spider bites him down;
// a second time right, the armoured monster strikes him down. From the home door he goes left by
// the dark trail, whose achievement is shut out now: its statue takes his light; the wrench breaks
// the left switcher for good, so its block moves by itself and he passes under it while it is
// high; the statue gives the light back, then the light, the house's wall and the lever as
// before, and the Home ends the level.
// When the scene changes, edit or re-record level18_strange_trail.txt beside this file.
TEST_F(Level18PlayThrough, ByTheStrangeTrailIntoTheSpidersThenTheWrenchToTheHome)
{
	openStore();
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Level18LightLog light;
	ASSERT_TRUE(playToTheEnd(logic, "level18_strange_trail.txt", light));
	expectLightTakenAndGivenBack(light);
	EXPECT_FALSE(logic->isDarkTrailTaken());
	EXPECT_TRUE(hurtBy("Spider")) << "no spider bit the hero";
	EXPECT_TRUE(hurtBy("ArmorMonster")) << "the armoured monster never struck the hero";
	expectUsed({"Wrench", "HouseLever"});
	EXPECT_EQ(find<UpdownSwitcher>("LeftUpdownSwitcher")->getState(), 3) << "the wrench did not break the switcher";
	expectLevelEnd("level19", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)),
	               {"LVL18_RIGHT_WAY_STRANGE_TRAIL"}, {"LVL18_LEFT_WAY_DARK_TRAIL"});
}

// The recorded keys bring the hero out of the home door and right to the bell, where one blow of
// his shovel rings it: every spider of the town runs at the alarm. The sleeping spider wakes and
// runs too, and the puzzle spider, running out of its yard, passes its event body and takes the
// planet's streets as its route from then on. The hero goes back and along the dark trail to the
// Home as in the first run, where the lever sends the puzzle spider to the house button's route.
// When the scene changes, edit or re-record level18_bell.txt beside this file.
TEST_F(Level18PlayThrough, TheBellCallsTheTownsSpidersAndWakesTheSleeperThenTheDarkTrailToTheHome)
{
	openStore();
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Level18LightLog light;
	Level18SpiderLog spiders;
	ASSERT_TRUE(playToTheEnd(logic, "level18_bell.txt", light, watchSpiders(logic, spiders)));
	ASSERT_GE(spiders.bellRang, 0) << "the hero's blow never rang the bell";
	EXPECT_TRUE(spiders.answersTheBell(spiders.watcherRan)) << "the watching spider did not answer the bell";
	EXPECT_TRUE(spiders.answersTheBell(spiders.puzzleRan)) << "the puzzle spider did not answer the bell";
	EXPECT_TRUE(spiders.sleeperSlept && spiders.answersTheBell(spiders.sleeperWoke))
		<< "the bell did not wake the sleeping spider";
	EXPECT_TRUE(spiders.answersTheBell(spiders.sleeperActive)) << "the woken spider did not leave its rest";
	// Out of its yard by the bell's alarm, and onto the house button's route once the lever lowers
	// the house door.
	EXPECT_TRUE(spiders.answersTheBell(spiders.puzzleOnThePlanet)) << "the puzzle spider kept its yard at the bell";
	EXPECT_EQ(spiders.puzzleRoutes, (std::vector<std::string>{"Yard", "Planet", "HouseButton"}));
	EXPECT_TRUE(logic->isSpiderPuzzleEventActive());
	expectLightTakenAndGivenBack(light);
	expectLevelEnd("level19", "the Home ending did not come; the hero stands at " + std::to_string(heroPolar(logic)),
	               {"LVL18_RIGHT_WAY_STRANGE_TRAIL"}, {"LVL18_LEFT_WAY_DARK_TRAIL"});
}

// The recorded keys bring the hero right to the bell, a step short of it, and one blow of his shovel
// calls every spider of the town there: the watchers from their streets, the sleeping one woken and
// the puzzle spider out of its yard. They stop at the bell just short of him; once the last has come
// he steps in among them, and the jaws of the second watcher, the woken sleeper and the puzzle
// spider bite him (the first watcher, already on its way back, bites him in the strange trail's run).
// When the scene changes, edit or re-record level18_spiders.txt beside this file.
TEST_F(Level18PlayThrough, TheSpidersTheBellCallsBiteTheHeroWhoStepsAmongThem)
{
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	const char* const spiders[] = {"SpiderAlarm2", "SpiderAwake", "SpiderPazzle"};
	const auto allBit = [&]() {
		return std::all_of(std::begin(spiders), std::end(spiders), [this](const char* name) { return heroHurtBy(name); });
	};
	Level18SpiderLog log;
	const std::function<void()> watch = watchSpiders(logic, log);
	ASSERT_TRUE(play(
		"level18_spiders.txt",
		[&]() {
			watch();
			return allBit();
		},
		60 * 3));
	ASSERT_GE(log.bellRang, 0) << "the hero's blow never rang the bell";
	EXPECT_TRUE(log.sleeperSlept && log.answersTheBell(log.sleeperWoke)) << "the bell did not wake the sleeping spider";
	for (const char* name : spiders)
		EXPECT_TRUE(heroHurtBy(name)) << name << " never bit the hero";
}

// The recorded keys bring the hero out of the home door and right onto the right gates' button, the
// plate sunk in the street under them: it reads pushed while he stands on it and while he crosses
// the gap under the gates, and the gates fly up; released once he is off it beyond them, when the
// gates slide back down shut behind him. At the right switcher he flips it up; its block,
// standing at the top as the level set it, waits out its delay there and switches it down, and
// goes down itself; flipped up again, the switcher sends it back up.
// When the scene changes, edit or re-record level18_right_switcher.txt beside this file.
TEST_F(Level18PlayThrough, TheHeroPressesTheRightButtonAndFlipsTheRightSwitcherWhoseBlockComesDown)
{
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* button = find<PrismaticButton>("RightGatesButton");
	auto* gates = find<SlowGates>("RightSlowGates");
	auto* switcher = find<UpdownSwitcher>("RightUpdownSwitcher");
	auto* block = find<BigMovingBlock>("RightMovingBlock");
	ASSERT_TRUE(button && gates && gates->getJoint() && switcher && block && block->getJoint());
	Level18StateTrail trails[] = {{[button]() { return button->getState(); }, {}},
	                              {[gates]() { return gates->getState(); }, {}},
	                              {[switcher]() { return switcher->getState(); }, {}},
	                              {[block]() { return block->state; }, {}}};
	ASSERT_TRUE(play(
		"level18_right_switcher.txt",
		[&]() {
			for (Level18StateTrail& trail : trails)
				trail.note();
			return trails[3].seen.size() > 4 && block->state == BigMovingBlock::AtUpper;
		},
		60 * 12));
	// Released, pushed under his feet, released behind him.
	EXPECT_EQ(trails[0].seen, (std::vector<int>{1, 0, 1}));
	// Shut (their upper limit), flying up, up, sliding back down, shut again.
	EXPECT_EQ(trails[1].seen, (std::vector<int>{2, 1, 3, 0, 2}));
	EXPECT_NEAR(gates->getJoint()->GetJointTranslation(), gates->getJoint()->GetUpperLimit(), 0.05f);
	// Down, up at his hand, down at the block's word, up at his hand again.
	EXPECT_EQ(trails[2].seen, (std::vector<int>{0, 4, 0, 4}));
	// At the top (told to the top again, where it stops at once, and waits anew), going down, down,
	// going up, at the top.
	EXPECT_EQ(trails[3].seen, (std::vector<int>{3, 0, 2, 1, 3}));
	EXPECT_NEAR(block->getJoint()->GetJointTranslation(), block->getJoint()->GetUpperLimit(), 0.05f);
}

// The recorded keys bring the hero left to the wrench on the dark trail and back right to the right
// switcher. He flips it up, which tells its block, at the top already, to wait there anew, and the
// wrench from the ring breaks the switcher for good: the right switcher has no hook of the level's,
// so its own handling breaks it. When the block's wait runs out it no longer switches the broken
// switcher down, so the block stays at the top, and his action on the switcher changes nothing.
// When the scene changes, edit or re-record level18_right_wrench.txt beside this file.
TEST_F(Level18PlayThrough, TheWrenchBreaksTheRightSwitcherForGoodAndItsBlockStaysAtTheTop)
{
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* switcher = find<UpdownSwitcher>("RightUpdownSwitcher");
	auto* block = find<BigMovingBlock>("RightMovingBlock");
	ASSERT_TRUE(switcher && block && block->getJoint());
	Level18StateTrail trail{[switcher]() { return switcher->getState(); }, {}};
	bool blockLeftTheTop = false;
	// Broken for good, then longer than a whole wait of the block at the top.
	int framesBroken = 0;
	const int watch = static_cast<int>((block->waitDelay + 2.0f) * 60.0f);
	ASSERT_TRUE(play(
		"level18_right_wrench.txt",
		[&]() {
			trail.note();
			blockLeftTheTop = blockLeftTheTop || block->state == BigMovingBlock::MovingToLower ||
			                  block->state == BigMovingBlock::AtLower;
			if (switcher->getState() == 3)
				++framesBroken;
			return framesBroken > watch;
		},
		60 * 12));
	expectUsed({"Wrench", "RightUpdownSwitcher"});
	// Down as the level stands it, up at his hand, broken for good; his later action changes nothing.
	EXPECT_EQ(trail.seen, (std::vector<int>{0, 4, 3}));
	EXPECT_GT(framesBroken, watch);
	EXPECT_FALSE(blockLeftTheTop) << "the block's wait switched the broken switcher down";
	EXPECT_EQ(block->state, BigMovingBlock::AtUpper);
	EXPECT_NEAR(block->getJoint()->GetJointTranslation(), block->getJoint()->GetUpperLimit(), 0.05f);
	EXPECT_EQ(find<UpdownSwitcher>("LeftUpdownSwitcher")->getState(), 1) << "the left switcher was touched";
	EXPECT_FALSE(logic->getPlayer()->isDead());
}

// The recorded keys bring the hero along the dark trail as in the first run, and the light he
// flashes at the house's wall calls the puzzle spider out of its yard: it runs past both statues
// and under the raised block to the broken floor's wall, which stops it. The lever raises the
// house door to its lower limit, which sends the spider onto the house button's route; the hero
// runs on past the button (his own press lifts the gates, and he passes under them) to the cliff by the
// Home, and there flashes his light again: it mends the floor, the spider runs through the house
// toward him and its weight on the house button lifts the house slow gates. When the scene
// changes, edit or re-record level18_puzzle_spider.txt beside this file; QM_TRACE_PLAYTHROUGH
// prints where the hero and the spider stand.
TEST_F(Level18PlayThrough, TheLightCallsThePuzzleSpiderThroughTheMendedHouseOntoTheHouseButton)
{
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* puzzle = find<Spider>("SpiderPazzle");
	auto* button = find<PrismaticButton>("HouseButton");
	auto* gates = find<SlowGates>("HouseSlowGates");
	auto* floor = find<Level18HouseFloor>("Floor");
	ASSERT_TRUE(puzzle && button && gates && floor && button->getMainBody());
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	// The spider on the button, the hero far from it, the floor whole and the gates lifting.
	bool spiderPressed = false;
	std::string routeThen;
	ASSERT_TRUE(play(
		"level18_puzzle_spider.txt",
		[&]() {
			const b2Vec2 hero = logic->getPlayer()->getMainBody()->GetPosition();
			const b2Vec2 spider = puzzle->getMainBody()->GetPosition();
			const b2Vec2 plate = button->getMainBody()->GetPosition();
			if (trace && frame % 20 == 0)
				std::printf("frame %d hero %.1f spider %.1f state %d %s floor %d button %d gates %d\n", frame,
				            std::atan2(hero.y, hero.x) * 57.29578f, std::atan2(spider.y, spider.x) * 57.29578f,
				            puzzle->getStateId(), puzzle->getMovementGroupName().c_str(), floor->getRepairState(),
				            button->getState(), gates->getState());
			++frame;
			if (button->getState() == 0 && (spider - plate).Length() < 1.0f && (hero - plate).Length() > 3.0f)
			{
				spiderPressed = gates->getState() == 1 && floor->getRepairState() != 0;
				routeThen = puzzle->getMovementGroupName();
			}
			return spiderPressed;
		},
		60 * 40));
	EXPECT_TRUE(spiderPressed) << "the puzzle spider never pressed the house button through the mended house";
	EXPECT_EQ(routeThen, "HouseButton");
	EXPECT_FALSE(heroHurtBy("SpiderPazzle")) << "the puzzle spider reached the hero first";
}

// The recorded keys bring the hero onto the left gates' button, where he stands while the statue
// takes his light and the gates rise; a short step then leaves him under them, off the button.
// The gates slide back down onto him and strike him dead, and go on down through him to the
// ground, where they stand shut again.
// When the scene changes, edit or re-record level18_left_gates.txt beside this file.
TEST_F(Level18PlayThrough, TheLeftGatesStrikeAHeroWhoLingersUnderThem)
{
	expectTheGatesAloneStrikeHim("LeftSlowGates", "level18_left_gates.txt");
}

// The recorded keys bring the hero right from the home door onto the near length of the plate
// under the right slow gates, which fly up; a short step then leaves him in the gap under them, off
// the plate. The gates slide back down onto him and strike him dead, and shut over him.
// When the scene changes, edit or re-record level18_right_gates.txt beside this file.
TEST_F(Level18PlayThrough, TheRightGatesStrikeAHeroWhoLingersUnderThem)
{
	expectTheGatesAloneStrikeHim("RightSlowGates", "level18_right_gates.txt");
}

// The recorded keys bring the hero along the dark trail onto the house button, where he stands
// until its gates are up, and a short step then leaves him under them, off the button: they slide
// back down onto him and strike him dead, short of the Home, and shut over him.
// When the scene changes, edit or re-record level18_house_gates.txt beside this file.
TEST_F(Level18PlayThrough, TheHouseGatesStrikeAHeroWhoLingersUnderThemShortOfTheHome)
{
	expectTheGatesAloneStrikeHim("HouseSlowGates", "level18_house_gates.txt");
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());
}
