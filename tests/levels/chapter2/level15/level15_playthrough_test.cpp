#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "app/services/PlayReport.h"

#include "content/statistics/GameStatistics.h"

#include "creatures/headless/Headless.h"
#include "creatures/priest/Priest.h"
#include "levels/chapter2/level15/Level15Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/TentaclePiston.h"
#include "objects/doors/Gate.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/receivers/Altar.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level15playthrough
{
class Level15PlayThrough : public ScriptedLevelFixture<Level15Logic>
{
protected:
	Level15PlayThrough() : ScriptedLevelFixture(14, "level15.xml", "lvl15.json") {}

	int state(const char* name) const
	{
		if (auto* gate = find<Gate>(name))
			return gate->getState();
		if (auto* altar = find<Altar>(name))
			return altar->getState();
		if (auto* lever = find<Lever>(name))
			return lever->getState();
		if (auto* platform = find<PlayerPlatform>(name))
			return platform->getState();
		if (auto* button = find<PrismaticButton>(name))
			return button->getState();
		if (auto* headless = find<Headless>(name))
			return headless->getStateId();
		return -1;
	}

	/// Degrees round the planet, from 0 to 360: the way runs past 180.
	static float polarOf(const b2Body* body)
	{
		const float degrees = std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f;
		return degrees < 0.0f ? degrees + 360.0f : degrees;
	}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level15Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? polarOf(body) : 0.0f;
		const float height = body ? body->GetPosition().Length() - 20.0f : 0.0f;
		auto* piston1 = find<TentaclePiston>("TentaclePiston1");
		auto* piston2 = find<TentaclePiston>("TentaclePiston2");
		// The priest's life, where he stands and where his fist is, round the planet.
		auto* priest = find<Priest>("Priest");
		std::printf("f%d polar %.1f h %.2f ps %d | alt %d %d %d gate %d %d %d %d | btn %d %d %d lev %d %d plat %d %d "
		            "pist %.2f %.2f | hl %d %d %d %d %d %d | x %d pr %d %.1f at %.1f arm %.1f cw %d dlg %s\n",
		            frame, polar, height,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType())
		                                                : -1,
		            state("Altar1"), state("Altar3"), state("Altar4"), state("Gate1"), state("Gate2"), state("Gate3"),
		            state("Gate4"), state("Gate2Button"), state("Tentacles1Button"), state("Tentacles2Button"),
		            state("Lever1"), state("Lever2"), state("Platform1"), state("Platform2"),
		            piston1 && piston1->getJoint() ? piston1->getJoint()->GetJointTranslation() : -1.0f,
		            piston2 && piston2->getJoint() ? piston2->getJoint()->GetJointTranslation() : -1.0f,
		            state("Headless1"), state("Headless2"), state("Headless3"), state("Headless4"), state("Headless5"),
		            state("Headless6"), logic->getCrossesFilled(), priest->getStateId(), priest->getLife(),
		            polarOf(priest->getMainBody()), polarOf(priest->getArmBody()), find<CorpseWall>("CorpseWall")->getState(),
		            currentDialog(logic).c_str());
	}

	/// Plays the recording from a fresh level until the level is completed, or until `done`
	/// holds when one is given; a run out of time fails.
	Level15Logic* playRecording(const std::string& recording, int extraFrames,
	                            const std::function<bool()>& done = nullptr)
	{
		// The shovel picks a fresh attack's first swing with the game's shared generator: the same
		// seed gives the same swings whichever tests ran before in this process.
		engine::RandomHelper::seed(playSeed());
		Level15Logic* logic = build();
		if (!logic)
			return nullptr;
		LevelInfo* level = _row->getLevelInfo();
		int frame = 0;
		EXPECT_TRUE(play(recording,
		                 [&]() {
			                 probe(logic, frame++);
			                 return done ? done() : level->isCompleted();
		                 },
		                 extraFrames));
		return logic;
	}

	/// Every state the named levers and platforms entered once the hero was up (their own swings
	/// at the level's start left out).
	std::map<std::string, std::set<int>> playEnteringStates(const std::string& recording,
	                                                        const std::vector<std::string>& names)
	{
		engine::RandomHelper::seed(playSeed());
		std::map<std::string, std::set<int>> entered;
		Level15Logic* logic = build();
		if (!logic)
			return entered;
		int frame = 0;
		EXPECT_TRUE(playAll(recording,
		                    [&]() {
			                    probe(logic, frame);
			                    if (frame++ >= 400)
				                    for (const std::string& name : names)
					                    entered[name].insert(state(name.c_str()));
		                    },
		                    60));
		return entered;
	}
};
} // namespace level15playthrough

using level15playthrough::Level15PlayThrough;

// The hero lies down on the first altar and lets its headless kill him there: the altar takes
// him, its guillotine drops and the first gate opens. Back from the checkpoint, he holds the
// button gate open, raises both platforms with their levers and climbs over both walls, passes
// under both tentacle posts while their buttons hold them up, and lies down on the third altar
// too: the victim's reward. Three more deaths on the fourth altar light its crosses and open
// its gate; past the headless by the way the shovel fells the priest, whose corpse wall dies
// with him, and the church's bells raise the spine lift out.
TEST_F(Level15PlayThrough, TheVictimLiesOnTheAltars)
{
	Level15Logic* logic = playRecording("level15_victim.txt", 60 * 15);
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(find<Altar>("Altar1")->getState(), 2) << "the first altar took the hero";
	EXPECT_EQ(find<Gate>("Gate1")->getState(), 5) << "the first gate stands open";
	EXPECT_LE(find<Gate>("Gate2")->getState(), 1) << "the button gate closed behind the hero";
	EXPECT_EQ(find<Lever>("Lever1")->getState(), 1);
	EXPECT_EQ(find<PlayerPlatform>("Platform1")->getState(), 2) << "the first lever raised its platform";
	EXPECT_EQ(find<Lever>("Lever2")->getState(), 3);
	EXPECT_EQ(find<PlayerPlatform>("Platform2")->getState(), 3) << "the second lever, off, raised its own";
	EXPECT_EQ(find<Altar>("Altar3")->getState(), 2) << "the third altar took the hero";
	EXPECT_EQ(find<Gate>("Gate3")->getState(), 5) << "the third gate stands open";
	EXPECT_EQ(logic->getCrossesFilled(), 3) << "three deaths on the fourth altar";
	EXPECT_EQ(find<Altar>("Altar4")->getState(), 2);
	EXPECT_EQ(find<Gate>("Gate4")->getState(), 5) << "the crosses opened the fourth gate";
	EXPECT_EQ(logic->getMusicConfig(), 3) << "the boss layer came in at the priest's yard";
	EXPECT_EQ(find<Priest>("Priest")->getLife(), 0.0f) << "the shovel felled the priest";
	EXPECT_EQ(find<CorpseWall>("CorpseWall")->getState(), 1) << "the corpse wall died with him";
	expectUsed({"Lever1", "Lever2", "Church"});
	expectHurt({"Headless", "Priest"});
	expectLevelEnd("level16", "the spine lift did not carry the hero out", {"LVL15_VICTIM"}, {"LVL15_SACRIFICE"});
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), -2) << "neither altar took a headless";
}

// The hero strikes the first altar's headless down where it sits: the altar takes it instead,
// and the guillotine opens the first gate while the camera looks on. The same way as the
// victim's over the button gate, the walls and the pistons, and the third altar's headless is
// struck down on its altar too: the sacrifice's reward. The fourth altar takes the hero's own
// deaths all the same, and the way ends through the priest's yard and the church.
TEST_F(Level15PlayThrough, TheSacrificeGivesTheHeadless)
{
	Level15Logic* logic = playRecording("level15_sacrifice.txt", 60 * 15);
	ASSERT_NE(logic, nullptr);
	for (const char* altar : {"Altar1", "Altar3", "Altar4"})
		EXPECT_EQ(find<Altar>(altar)->getState(), 2) << altar;
	for (const char* gate : {"Gate1", "Gate3", "Gate4"})
		EXPECT_EQ(find<Gate>(gate)->getState(), 5) << gate;
	for (const char* headless : {"Headless1", "Headless3"})
	{
		EXPECT_FALSE(find<Headless>(headless)->resurrectable) << headless << ": an offering stays dead";
		EXPECT_EQ(find<Headless>(headless)->getStateId(), 7) << headless;
	}
	EXPECT_EQ(logic->getCrossesFilled(), 3);
	EXPECT_EQ(find<Lever>("Lever1")->getState(), 1);
	EXPECT_EQ(find<Lever>("Lever2")->getState(), 3);
	EXPECT_EQ(find<CorpseWall>("CorpseWall")->getState(), 1) << "the corpse wall died with the priest";
	expectUsed({"Lever1", "Lever2", "Church"});
	expectHurt({"Headless", "Priest"});
	expectLevelEnd("level16", "the spine lift did not carry the hero out", {"LVL15_SACRIFICE"}, {"LVL15_VICTIM"});
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), 2) << "both altars took a headless";
}

// The victim's way into the priest's yard, where the hero stops a little more than a metre
// before the priest: its fist's sweep reaches him where he stands.
TEST_F(Level15PlayThrough, ThePriestStrikesAHeroBeforeIt)
{
	Level15Logic* logic = playRecording("level15_priest_blow.txt", 60 * 6, [this]() { return hurtBy("Priest"); });
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(find<Gate>("Gate4")->getState(), 5) << "the crosses opened the fourth gate";
	EXPECT_TRUE(hurtBy("Priest")) << "the priest never hurt the hero";
}

// The victim's way into the priest's yard, where the hero runs on past the living priest into the
// corpse wall behind him: its touch wakes it, and it grabs and eats him.
TEST_F(Level15PlayThrough, TheCorpseWallEatsAHeroWhoSlipsPastThePriest)
{
	Level15Logic* logic = playRecording("level15_corpse_wall.txt", 60 * 6, [this]() {
		return reportLists("playerStates", "PlayerCorpseWallDeathStateController");
	});
	ASSERT_NE(logic, nullptr);
	EXPECT_GT(find<Priest>("Priest")->getLife(), 0.0f) << "the priest fell before the hero reached the wall";
	EXPECT_TRUE(hurtTheHero("CorpseWall")) << "the corpse wall never hurt the hero";
	EXPECT_TRUE(reportLists("playerStates", "PlayerCorpseWallDeathStateController")) << "the wall did not eat him";
}

// The sacrifice's way to the first lever, pulled back as soon as it is on: the deck swings up and
// comes down again, and the hero, slid off its low end, waits by the second headless, which he
// jumped on his way, until it strikes him.
TEST_F(Level15PlayThrough, TheFirstLeverLetsItsDeckDownAndTheSecondHeadlessStrikes)
{
	std::map<std::string, std::set<int>> entered = playEnteringStates("level15_first_lever.txt", {"Lever1", "Platform1"});
	const std::set<int> all = {0, 1, 2, 3};
	EXPECT_EQ(entered["Lever1"], all) << "the first lever was not pulled both ways";
	EXPECT_EQ(entered["Platform1"], all) << "the first platform did not swing both ways";
	EXPECT_EQ(find<PlayerPlatform>("Platform1")->getState(), 3) << "the deck did not come back down";
	EXPECT_TRUE(hurtTheHero("Headless2")) << "the second headless never hurt the hero";
}

// The sacrifice's way to the second lever, which, turned off, swings its platform up into a ramp;
// turned on again as soon as it is off, it swings it back down.
TEST_F(Level15PlayThrough, TheSecondLeverTurnedOnAgainLetsItsRampDown)
{
	std::map<std::string, std::set<int>> entered = playEnteringStates("level15_second_lever.txt", {"Lever2", "Platform2"});
	EXPECT_EQ(entered["Lever2"], (std::set<int>{0, 1, 2, 3})) << "the second lever was not pulled both ways";
	EXPECT_EQ(entered["Platform2"].count(1), 1u) << "the ramp never swung back down";
	EXPECT_EQ(find<PlayerPlatform>("Platform2")->getState(), 2) << "the ramp did not come back down";
	expectUsed({"Lever1", "Lever2"});
}

// The victim's way through the fourth gate, where the hero waits before the first headless by the
// way until it strikes him down; back from the checkpoint he walks on past it to the second and
// waits there, and the second's blow lands in turn.
TEST_F(Level15PlayThrough, TheHeadlessByTheWayStrikeAHeroWhoWaitsForThem)
{
	Level15Logic* logic = playRecording("level15_way_headless.txt", 120, [this]() {
		return hurtTheHero("Headless5") && hurtTheHero("Headless6");
	});
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(find<Gate>("Gate4")->getState(), 5) << "the crosses opened the fourth gate";
	EXPECT_TRUE(hurtTheHero("Headless5")) << "the first headless by the way never hurt the hero";
	EXPECT_TRUE(hurtTheHero("Headless6")) << "the second headless by the way never hurt the hero";
}
