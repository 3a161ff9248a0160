#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "player/InventoryObject.h"
#include "player/PlayerLightAura.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "creatures/princess/PrincessHandler.h"
#include "creatures/princess/PrincessHuman.h"
#include "creatures/unborn/Unborn.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level25playthrough
{
float level25PolarOf(b2Body* body)
{
	return body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
}

b2Body* level25MainBody(WorldObject* object)
{
	auto* owner = dynamic_cast<BaseWorldObject*>(object);
	return owner ? owner->getMainBody() : nullptr;
}

int level25CategoryOf(WorldObject* object)
{
	b2Body* body = level25MainBody(object);
	return body && body->GetFixtureList() ? body->GetFixtureList()->GetFilterData().categoryBits : -1;
}
/// One line of the battle while re-recording: the hero, the boss, the comets in the sky.
void level25TraceBattle(Level25Logic* logic, const char* recording, int frame)
{
	Player* player = logic->getPlayer();
	BossPrincess* boss = logic->getBossPrincess();
	int falling = 0;
	int bursting = 0;
	for (BossPrincessComet* comet : logic->getComets())
	{
		falling += comet->getState() == BossPrincessComet::State::Falling ? 1 : 0;
		bursting += comet->getState() == BossPrincessComet::State::Exploding ? 1 : 0;
	}
	PrincessHandler* princess = logic->getPrincessHandler();
	WorldObject* coreObject = logic->getWorld()->getWorldContent()->findObjectByName("DarkCore");
	auto* core = dynamic_cast<InventoryObject*>(coreObject);
	std::printf("%s f%d hero %.1f st %d f%d dead %d | boss %.1f st %d life %.0f | other %.1f st %d | core %d %.1f | "
	            "princess %d/%d | comets %d/%d\n",
	            recording, frame, level25PolarOf(player->getMainBody()), static_cast<int>(player->getStateType()),
	            player->getFacing(), player->isDead() ? 1 : 0, level25PolarOf(boss->getMainBody()), boss->getStateId(),
	            boss->getLife(),
	            level25PolarOf(logic->getOther()->getMainBody()), logic->getOther()->getStateId(),
	            core ? static_cast<int>(core->getState()) : -1,
	            coreObject ? level25PolarOf(coreObject->getBodyByTypeName("MainBody")) : 0.0f,
	            princess ? princess->getState() : -1, princess ? princess->getPhase() : -1, falling, bursting);
	auto* human = dynamic_cast<BaseWorldObject*>(logic->getWorld()->getWorldContent()->findObjectByName("Princess"));
	std::printf("   princess %.1f", human ? level25PolarOf(human->getMainBody()) : 0.0f);
	for (Unborn* unborn : logic->getUnborns())
		std::printf(" | unborn %.1f st %d %.1fm", level25PolarOf(unborn->getMainBody()), unborn->getStateId(),
		            (unborn->getMainBody()->GetPosition() - player->getMainBody()->GetPosition()).Length());
	BossPrincessHandler* handler = logic->getBossPrincessHandler();
	std::printf(" | handler %d/%d", handler->getState(), handler->getPhase());
	// QM_LEVEL25_COMETS adds where her comets are.
	if (std::getenv("QM_LEVEL25_COMETS"))
		for (BossPrincessComet* comet : logic->getComets())
			if (comet->getState() != BossPrincessComet::State::Idle)
				std::printf(" | %s %.1f r %.0f", comet->getName().c_str(), level25PolarOf(comet->getMainBody()),
				            comet->getMainBody()->GetPosition().Length());
	std::printf("\n");
}
/// One stretch of the battle: its recording and when it is over.
struct Level25Stretch
{
	const char* recording;
	std::function<bool()> done;
};

class Level25PlayThrough : public ScriptedLevelFixture<Level25Logic>
{
protected:
	Level25PlayThrough() : ScriptedLevelFixture(24, "level25.xml", "lvl25.json") {}

	/// The story by its recorded keys, up to the battle's start; null when it did not get there.
	Level25Logic* playToTheBattle()
	{
		Level25Logic* logic = build();
		if (!logic)
			return nullptr;
		const bool started = play("level25_playthrough.txt",
		                          [&]() { return logic->getMusicConfig() == 1 && logic->isPlayerControlEnabled(); },
		                          60 * 20);
		EXPECT_TRUE(started);
		EXPECT_EQ(savedLogic()["MusicConfig"], 1) << "the battle did not start";
		return started && savedLogic()["MusicConfig"] == 1 ? logic : nullptr;
	}

	/// The hero struck down, once per death.
	bool struckDown(Level25Logic* logic, int times) const
	{
		Player* player = logic->getPlayer();
		return _deaths == times && !player->isDead() && logic->isPlayerControlEnabled();
	}

	/// Plays the stretches in turn, `watch` on every frame; false at the first that does not end
	/// as it should. QM_LEVEL25_TRACE prints the state while re-recording.
	bool playStretches(Level25Logic* logic, const std::vector<Level25Stretch>& stretches,
	                   const std::function<void(const char*)>& watch)
	{
		const bool trace = std::getenv("QM_LEVEL25_TRACE") != nullptr;
		// QM_LEVEL25_TRACE=<n>: every n frames (15 unless a number is given).
		const int every = trace ? std::atoi(std::getenv("QM_LEVEL25_TRACE")) : 0;
		const int traceEvery = every > 1 ? every : 15;
		Player* player = logic->getPlayer();
		for (const Level25Stretch& stretch : stretches)
		{
			int frame = 0;
			const bool played = play(stretch.recording,
			                         [&]() {
				                         _deaths += player->isDead() && !_wasDead ? 1 : 0;
				                         _wasDead = player->isDead();
				                         watch(stretch.recording);
				                         if (trace && frame % traceEvery == 0)
					                         level25TraceBattle(logic, stretch.recording, frame);
				                         ++frame;
				                         return stretch.done();
			                         },
			                         60);
			if (!played || !stretch.done())
			{
				ADD_FAILURE() << stretch.recording << " did not end as it should: boss "
				              << logic->getBossPrincess()->getStateId() << ", player at "
				              << level25PolarOf(player->getMainBody()) << " state "
				              << static_cast<int>(player->getStateType());
				return false;
			}
		}
		return true;
	}

	/// Her first life taken as the battle's recordings take it, then her princess phase by the
	/// named recording until the hero is struck down once.
	bool struckInHerPrincessPhase(Level25Logic* logic, const char* recording)
	{
		BossPrincess* boss = logic->getBossPrincess();
		return playStretches(logic,
		                     {{"level25_battle_playthrough.txt", [boss]() { return boss->getStateId() == 16; }},
		                      {"level25_blow_playthrough.txt", [boss]() { return boss->getStateId() != 16; }},
		                      {recording, [this, logic]() { return struckDown(logic, 1); }}},
		                     [](const char*) {});
	}

	int _deaths = 0;
	bool _wasDead = false;
};
} // namespace level25playthrough

using namespace level25playthrough;

// The recorded keys bring the hero out of the light, take the dark core to the Other, whose wave
// breaks the column's holders, and walk on to the princess, who falls and turns into the boss.
// The battle is fought by recorded keys too, stretch by stretch (each recording counts its frames
// from the end of the one before). Straight at the monster first: her blow kills the hero and the
// battle starts again from its checkpoint. Then the long way round, away from her: over the left
// heap to the core by the right womb, over the right heap back to the Other, who takes the core as
// she comes round to him; his wave lays her down, the hero's light holds her and the knife takes a
// life: she turns into the princess. Keeping ahead of her burning touch, the hero turns to each
// unborn of her phase (their fists only come at his back) and strong blows kill three pairs, while
// the comets her phase calls down burst around him; the monster comes back. The core, now in the
// left womb, is fetched the long way again and handed over as she comes round the other side, and
// a second blow takes her second life.
TEST_F(Level25PlayThrough, TheBattleByRecordedKeysTakesTwoOfHerLives)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	// The holders' collision is kept in no record.
	EXPECT_EQ(level25CategoryOf(find<WorldObject>("LeftColoumnHolder")), 0) << "the wave broke the holders";
	auto* core = find<InventoryObject>("DarkCore");
	ASSERT_NE(core, nullptr);
	EXPECT_EQ(saved("DarkCore")["InventoryStatus"], InWorld) << "the core waits by a womb";

	Player* player = logic->getPlayer();
	OtherBro* other = logic->getOther();
	BossPrincess* boss = logic->getBossPrincess();
	bool picked = false, waved = false, laidDown = false, lit = false, knifeOut = false, princessShown = false;
	float pickedAt = 0.0f;
	int pairs = 0;
	int lastStage = 0;
	int cometsBurst = 0;
	auto watch = [&](const char*) {
		if (!picked && core->getState() == InInventory)
		{
			picked = true;
			pickedAt = level25PolarOf(player->getMainBody());
		}
		waved = waved || other->getStateId() == 3;
		laidDown = laidDown || boss->getStateId() == 15;
		lit = lit || logic->getLightAura()->getAuraState() == PlayerLightAura::Lighting;
		knifeOut = knifeOut || player->getStateType() == PlayerStateTypeId::KnifeWeakAttack;
		princessShown = princessShown || logic->isPrincessMode();
		const int stage = logic->getPrincessHandler()->getPhase();
		pairs += stage != lastStage && stage != 0 ? 1 : 0;
		lastStage = stage;
		for (BossPrincessComet* comet : logic->getComets())
			cometsBurst += comet->getState() == BossPrincessComet::State::Exploding ? 1 : 0;
	};

	ASSERT_TRUE(playStretches(logic, {{"level25_hurt_playthrough.txt", [&]() { return struckDown(logic, 1); }}},
	                          watch));
	EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"BossPrincess"}) << "her blow";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
	picked = waved = laidDown = lit = false;

	ASSERT_TRUE(playStretches(logic,
	                          {{"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	                           {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }}},
	                          watch));
	EXPECT_TRUE(picked) << "the hero reached the core";
	EXPECT_LT(pickedAt, -40.0f) << "by the right womb";
	EXPECT_TRUE(waved) << "the Other took the core";
	EXPECT_TRUE(laidDown) << "his wave laid her down";
	EXPECT_TRUE(lit) << "the hero's light came out";
	EXPECT_TRUE(knifeOut) << "the hero swung the knife";
	EXPECT_EQ(saved(boss)["State"], 3) << "a stunned hit turns her back into the princess";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 2.0f);
	picked = laidDown = false;

	ASSERT_TRUE(playStretches(
	    logic, {{"level25_human_playthrough.txt", [&]() { return boss->getStateId() == 23; }}}, watch));
	EXPECT_TRUE(princessShown) << "the princess shown where the monster stood";
	EXPECT_EQ(pairs, 3) << "three pairs of unborns sent";
	EXPECT_GT(cometsBurst, 0) << "her comets came down on the planet";
	EXPECT_EQ(saved(boss)["State"], 23) << "the monster came back";

	ASSERT_TRUE(playStretches(
	    logic, {{"level25_second_blow_playthrough.txt", [&]() { return boss->getLife() < 2.0f; }}}, watch));
	EXPECT_TRUE(picked) << "the core fetched again";
	EXPECT_TRUE(laidDown) << "the Other's wave laid her down again";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 1.0f);
	EXPECT_EQ(saved(logic->getBossPrincessHandler())["Phase"], 2);
	EXPECT_EQ(_deaths, 1) << "only the recorded blow struck the hero down";
	expectHurt({"Unborn"});
	expectUsed({"DarkCore"});
}

// With her first life taken and the monster back, her spikes: the hero, over the right heap where
// she cannot follow, stands within her reach; she stamps and the spikes come up under him. He dies,
// the battle starts again from its checkpoint with her lives whole, and the same keys take her
// first life again.
TEST_F(Level25PlayThrough, HerSpikesComeUpUnderTheHeroAndTheBattleStartsAgain)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	bool spikesRose = false;
	auto watch = [&](const char*) { spikesRose = spikesRose || boss->getStateId() == 10; };
	ASSERT_TRUE(playStretches(
	    logic,
	    {{"level25_hurt_playthrough.txt", [&]() { return struckDown(logic, 1); }},
	     {"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	     {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }},
	     {"level25_human_playthrough.txt", [&]() { return boss->getStateId() == 23; }},
	     {"level25_spikes_playthrough.txt", [&]() { return struckDown(logic, 2); }}},
	    watch));
	EXPECT_TRUE(spikesRose) << "she stamped her spikes up";
	EXPECT_TRUE(hurtBy("BossPrincessSpikes")) << "her spikes";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
	ASSERT_TRUE(playStretches(logic,
	                          {{"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	                           {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }}},
	                          watch));
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 2.0f) << "the same keys take her first life again";
}

// The Other's wave lays the monster down with the hero walking in; he stops before her mouth and
// keeps his light in: she screams from the ground, and the scream throws him down.
TEST_F(Level25PlayThrough, HerStunScreamThrowsTheHeroDown)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	Player* player = logic->getPlayer();
	bool screamed = false;
	bool thrown = false;
	auto watch = [&](const char*) {
		screamed = screamed || boss->getStateId() == 20;
		const PlayerStateTypeId type = player->getStateType();
		thrown = thrown || (screamed && (type == PlayerStateTypeId::FallingBackward ||
		                                 type == PlayerStateTypeId::FallingForward));
	};
	ASSERT_TRUE(playStretches(logic,
	                          {{"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 15; }},
	                           {"level25_scream_playthrough.txt", [&]() { return thrown; }}},
	                          watch));
	EXPECT_TRUE(screamed) << "she screamed from the ground";
	EXPECT_FALSE(player->isDead());
}

// In her first princess phase a wave of comets comes down around the hero as she calls her second
// pair of unborns; he runs out from under the one falling where he stood, under the next, and it
// strikes him down: the battle starts again from its checkpoint.
TEST_F(Level25PlayThrough, AFallingCometStrikesTheHeroDownInHerPrincessPhase)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	ASSERT_TRUE(playStretches(logic,
	                          {{"level25_hurt_playthrough.txt", [&]() { return struckDown(logic, 1); }},
	                           {"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	                           {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }},
	                           {"level25_comet_playthrough.txt", [&]() { return struckDown(logic, 2); }}},
	                          [](const char*) {}));
	EXPECT_TRUE(hurtBy("BossPrincessComet")) << "her comet";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
}

// The recorded keys play the whole level without a death: the opening, the core to the Other and
// the princess's fall; then the battle, three times over: the core fetched the long way round and
// handed to the Other as she comes to him, his wave and the hero's light lay her down and the knife
// takes a life. Twice she turns into the princess, whose unborns the hero strikes down, keeping
// away from her touch and her comets, until the monster comes back; the third blow kills her and
// the game ends in the ending video its karma chooses.
TEST_F(Level25PlayThrough, TheRecordedKeysBeatHerAndEndTheGame)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	openStore();
	Player* player = logic->getPlayer();
	BossPrincess* boss = logic->getBossPrincess();
	int deaths = 0;
	bool wasDead = false;
	int stunned = 0;
	int lastState = -1;
	int phases = 0;
	bool princessMode = false;
	const char* trace = std::getenv("QM_LEVEL25_TRACE");
	const int traceEvery = trace && std::atoi(trace) > 1 ? std::atoi(trace) : 15;
	int frame = 0;
	ASSERT_TRUE(play("level25_playthrough.txt",
	                 [&]() {
		                 if (trace && frame % traceEvery == 0 && boss->getStateId() != 0)
			                 level25TraceBattle(logic, "level25_playthrough.txt", frame);
		                 ++frame;
		                 deaths += player->isDead() && !wasDead ? 1 : 0;
		                 wasDead = player->isDead();
		                 stunned += boss->getStateId() == 16 && lastState != 16 ? 1 : 0;
		                 lastState = boss->getStateId();
		                 phases += logic->isPrincessMode() && !princessMode ? 1 : 0;
		                 princessMode = logic->isPrincessMode();
		                 return PlayReport::get().isFinished(levelName());
	                 },
	                 60 * 20));
	EXPECT_TRUE(PlayReport::get().isFinished(levelName())) << "the game did not end";
	EXPECT_EQ(deaths, 0) << "a death would cost a hardcore run its life";
	EXPECT_EQ(stunned, 3) << "each life taken while her light held her";
	EXPECT_EQ(phases, 2) << "two princess phases";
	EXPECT_EQ(boss->getStateId(), 22) << "she dies";
	expectEarned({"LVL25_BOSS_PRINCESS_KILLER"});
	expectUsed({"DarkCore"});
	expectHurt({"Unborn"});
	ASSERT_NE(logic->getVideoScene(), nullptr);
	GameStatistics* statistics = GameStatistics::getInstance();
	EXPECT_EQ(logic->getVideoScene()->getVideoId(),
	          Level25Logic::endingVideoForKarma(statistics ? statistics->getKarma() : 0));
}

// Her first princess phase from a battle begun without a death: the hero gets up from the blow's
// fall and walks back into her as she cries; her touch burns him, the monster comes back to eat
// him and the battle starts again from its checkpoint.
TEST_F(Level25PlayThrough, HerTouchBurnsTheHeroInHerPrincessPhase)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	ASSERT_TRUE(struckInHerPrincessPhase(logic, "level25_touch_playthrough.txt"));
	EXPECT_TRUE(hurtBy("Princess")) << "her touch";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
}

// Her first princess phase from a battle begun without a death: up from the blow's fall the hero
// stays facing the princess, and the unborn coming up behind him strikes his turned back.
TEST_F(Level25PlayThrough, AnUnbornStrikesTheHeroFromBehind)
{
	Level25Logic* logic = playToTheBattle();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(struckInHerPrincessPhase(logic, "level25_back_playthrough.txt"));
	EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"Unborn"}) << "an unborn's fist";
	expectHurt({"Unborn"});
}

// Her last phase, from the whole game's recording as the monster comes back where the princess
// stood: the hero strikes down the pair left over from the princess, and with none of her unborns
// left she screams by the meat and the wombs give birth to a new pair.
TEST_F(Level25PlayThrough, InHerLastPhaseSheScreamsTheWombsIntoGivingBirth)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	BossPrincessHandler* handler = logic->getBossPrincessHandler();
	b2Body* wombs[] = {level25playthrough::level25MainBody(find<WorldObject>("Womb1")),
	                    level25playthrough::level25MainBody(find<WorldObject>("Womb2"))};
	ASSERT_TRUE(wombs[0] && wombs[1]);
	bool summoned = false;
	std::vector<Unborn*> born;
	float farthestFromAWomb = 0.0f;
	auto watch = [&](const char*) {
		summoned = summoned || boss->getStateId() == 19;
		for (Unborn* unborn : logic->getUnborns())
			if (unborn->getStateId() == 3 && std::find(born.begin(), born.end(), unborn) == born.end())
			{
				born.push_back(unborn);
				const b2Vec2 at = unborn->getMainBody()->GetPosition();
				farthestFromAWomb = std::max(farthestFromAWomb, std::min(b2Distance(at, wombs[0]->GetPosition()),
				                                                          b2Distance(at, wombs[1]->GetPosition())));
			}
	};
	auto back = [boss, handler]() { return handler->getPhase() == 2 && boss->getStateId() == 23; };
	ASSERT_TRUE(playStretches(logic,
	                          {{"level25_playthrough.txt", back},
	                           {"level25_summon_playthrough.txt", [&]() { return born.size() == 2; }}},
	                          watch));
	EXPECT_TRUE(summoned) << "she screamed her summons";
	EXPECT_EQ(born.size(), 2u) << "both wombs gave birth";
	EXPECT_LT(farthestFromAWomb, 3.0f) << "each born out of a womb";
	EXPECT_EQ(_deaths, 0);
}

namespace level25playthrough
{
class Level25Comets : public Level25PlayThrough
{
protected:
	/// Her first life taken as the battle's recordings take it, then her princess phase by the
	/// named recording: the named comet strikes the hero down and the battle begins again.
	void dieUnder(const char* recording, const char* comet)
	{
		Level25Logic* logic = playToTheBattle();
		ASSERT_NE(logic, nullptr);
		BossPrincess* boss = logic->getBossPrincess();
		ASSERT_TRUE(struckInHerPrincessPhase(logic, recording));
		expectStruckDownBy(comet, boss);
	}

	/// The named comet struck the hero down, and the battle began again.
	void expectStruckDownBy(const char* comet, BossPrincess* boss)
	{
		EXPECT_TRUE(hurtTheHero(comet)) << comet << " struck him; "
		                                << ::testing::PrintToString(reported("damage", "attacker"));
		EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
	}

	/// As dieUnder, in her second princess phase: the whole game's recording plays the battle until
	/// that phase's first wave of comets is called, and the named recording takes over from there.
	void dieUnderHerSecondPhasesFirstWave(const char* recording, const char* comet)
	{
		Level25Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		BossPrincess* boss = logic->getBossPrincess();
		BossPrincessHandler* handler = logic->getBossPrincessHandler();
		auto called = [logic, handler]() {
			const std::vector<BossPrincessComet*>& comets = logic->getComets();
			return handler->getPhase() == 2 &&
			       std::any_of(comets.begin(), comets.end(), [](BossPrincessComet* comet) {
				       return comet->getState() == BossPrincessComet::State::Falling;
			       });
		};
		ASSERT_TRUE(playStretches(logic,
		                          {{"level25_playthrough.txt", called},
		                           {recording, [this, logic]() { return struckDown(logic, 1); }}},
		                          [](const char*) {}));
		expectStruckDownBy(comet, boss);
	}
};
} // namespace level25playthrough

// Her first princess phase drops a wave of eleven comets in a fan round where the hero stands, one
// over him and the others some 10 m apart either way, each from its own height: the first wave
// falls in turn from its far left end to its far right one. He meets her second pair where he
// stands; then each recording leaves him under the comet over him, or, once it is within sight,
// takes him under another still falling, which strikes him down.
TEST_F(Level25Comets, HerSixthCometStrikesTheHeroWhereHeStands)
{
	dieUnder("level25_comet6_playthrough.txt", "BossPrincessComet6");
}

TEST_F(Level25Comets, HerSeventhCometStrikesTheHeroOneStepLeft)
{
	dieUnder("level25_comet7_playthrough.txt", "BossPrincessComet7");
}

TEST_F(Level25Comets, HerFourthCometStrikesTheHeroOnTheRightHeap)
{
	dieUnder("level25_comet4_playthrough.txt", "BossPrincessComet4");
}

// The first wave's far right comets fall last, beyond the right heap: the hero meets the first pair
// against its edge, so that the fan is centred there, and runs on over the heap under one of them.
TEST_F(Level25Comets, HerThirdCometStrikesTheHeroPastTheRightHeap)
{
	dieUnder("level25_comet3_playthrough.txt", "BossPrincessComet3");
}

TEST_F(Level25Comets, HerSecondCometStrikesTheHeroByTheRightWomb)
{
	dieUnder("level25_comet2_playthrough.txt", "BossPrincessComet2");
}

TEST_F(Level25Comets, HerFirstCometStrikesTheHeroAtTheFansRightEnd)
{
	dieUnder("level25_comet1_playthrough.txt", "BossPrincessComet1");
}

// Her second princess phase calls its first wave as the hero stands on the left heap's edge, and
// that wave's comets fall in turn from its right end to its left one: he runs left, past the heap,
// and stops under one of its far left comets.
TEST_F(Level25Comets, HerEighthCometStrikesTheHeroPastTheLeftHeap)
{
	dieUnderHerSecondPhasesFirstWave("level25_comet8_playthrough.txt", "BossPrincessComet8");
}

TEST_F(Level25Comets, HerNinthCometStrikesTheHeroByTheLeftWomb)
{
	dieUnderHerSecondPhasesFirstWave("level25_comet9_playthrough.txt", "BossPrincessComet9");
}

TEST_F(Level25Comets, HerTenthCometStrikesTheHeroInTheWombsGround)
{
	dieUnderHerSecondPhasesFirstWave("level25_comet10_playthrough.txt", "BossPrincessComet10");
}

TEST_F(Level25Comets, HerEleventhCometStrikesTheHeroAtTheFansLeftEnd)
{
	dieUnderHerSecondPhasesFirstWave("level25_comet11_playthrough.txt", "BossPrincessComet11");
}
