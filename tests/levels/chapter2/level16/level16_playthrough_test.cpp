#include "levels/TeleportPadFixture.h"

#include "engine/base/RandomHelper.h"

#include "bosses/larva/BossLarva.h"
#include "content/WorldContent.h"
#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/chapter2/level16/BossLarvaHandler.h"
#include "levels/chapter2/level16/Level16Logic.h"
#include "app/state/StateFileStorage.h"
#include "objects/damagers/CrossingRays.h"
#include "objects/scenery/Floodlight.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level16playthrough
{
/// With QUILLMOOR_TRACE_LEVEL16 set to a number of frames, the fight's state that often, for re-recording.
void traceFight(Level16Logic* logic, int frame)
{
	static const char* every = std::getenv("QUILLMOOR_TRACE_LEVEL16");
	static const int period = every ? std::max(1, std::atoi(every)) : 0;
	if (period == 0 || frame % period != 0)
		return;
	BossLarva* boss = logic->getBoss();
	BossLarvaHandler* handler = logic->getBossHandler();
	auto polarOf = [](b2Body* body) {
		return body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
	};
	const float playerPolar = polarOf(logic->getPlayer() ? logic->getPlayer()->getMainBody() : nullptr);
	const float headPolar = polarOf(boss ? boss->getHeadBody() : nullptr);
	const float heartPolar = polarOf(boss ? boss->getPart(boss->getFacing(), BossLarva::Heart) : nullptr);
	const float mainPolar = polarOf(boss ? boss->getMainBody() : nullptr);
	std::string lights;
	for (const auto& group : logic->getFloodlightGroups())
		lights += std::to_string(group.leftFloodlight->getFloodlightState()) + "/" +
		          std::to_string(group.rightFloodlight->getFloodlightState()) +
		          (group.crossingRays->isEnabled() ? "*" : "") + " ";
	// The small larvae up: name:state@degrees, the way each faces (< left, > right) and the hero's
	// offset from it along the ground in metres (to its right when positive).
	std::string larvae;
	b2Body* heroBody = logic->getPlayer() ? logic->getPlayer()->getMainBody() : nullptr;
	for (LarvaSmall* larva : logic->getSmallLarvae())
		if (larva->isEnabled())
		{
			b2Body* body = larva->getMainBody();
			const b2Vec2 d = heroBody ? heroBody->GetPosition() - body->GetPosition() : b2Vec2(0.0f, 0.0f);
			char offset[16];
			std::snprintf(offset, sizeof(offset), "%+.2f", d.x * std::cos(body->GetAngle()) + d.y * std::sin(body->GetAngle()));
			larvae += larva->getName() + ":" + std::to_string(larva->getStateId()) + "@" + std::to_string(static_cast<int>(polarOf(body))) +
			          (larva->getFacing() == 1 ? "<" : ">") + offset + " ";
		}
	// The head and the top jaw in the hero's frame (metres ahead along the ground, up), for the bite dives.
	std::string jaws;
	for (b2Body* part : {boss ? boss->getHeadBody() : nullptr,
	                     boss ? boss->getPart(boss->getFacing(), BossLarva::TopMaxilla) : nullptr})
		if (part && heroBody)
		{
			const b2Vec2 d = part->GetPosition() - heroBody->GetPosition();
			const float a = heroBody->GetAngle();
			char offset[32];
			std::snprintf(offset, sizeof(offset), "%+.2f/%+.2f ", d.x * std::cos(a) + d.y * std::sin(a),
			              -d.x * std::sin(a) + d.y * std::cos(a));
			jaws += offset;
		}
	// The flies born: name:state (1 birth, 2 fly, 3 about to dive, 4 diving, 5 and 6 dead)/metres from the hero.
	std::string flies;
	WorldContent* content = logic->getWorld() ? logic->getWorld()->getWorldContent() : nullptr;
	for (int i = 1; i <= 6 && content; ++i)
		if (auto* fly = dynamic_cast<LarvaFly*>(content->findObjectByName("LarvaFly" + std::to_string(i))))
			if (fly->getStateId() != 0)
			{
				char away[16];
				std::snprintf(away, sizeof(away), "%.2f",
				              heroBody && fly->getMainBody() ? (fly->getMainBody()->GetPosition() - heroBody->GetPosition()).Length() : -1.0f);
				flies += std::to_string(i) + ":" + std::to_string(fly->getStateId()) + "/" + away + " ";
			}
	std::printf("frame %d player %.1f deg state %d | boss %d life %.1f body %.1f head %.1f heart %.1f deg facing %d | handler %d phase %d "
	            "| jaws %s| lights %s| small %s| flies %s\n",
	            frame, playerPolar, logic->getPlayer() ? static_cast<int>(logic->getPlayer()->getStateType()) : -1,
	            boss ? boss->getStateId() : -1, boss ? boss->getLife() : 0.0f, mainPolar, headPolar, heartPolar, boss ? boss->getFacing() : 0,
	            handler ? handler->getState() : -1, handler ? handler->getPhase() : -1, jaws.c_str(), lights.c_str(), larvae.c_str(), flies.c_str());
}

class Level16PlayThrough : public TeleportPadFixture<Level16Logic>
{
protected:
	Level16PlayThrough() : TeleportPadFixture(15, "level16.xml", "lvl16.json") {}
};

// The recorded keys take the hero to the event body after the opening; the larva rises, growls,
// crawls to the wall marker, smashes the column holders and dives, and the fight begins with its
// checkpoint. Then the hero throws a pair's levers, the larva surfaces with its head in the crossed
// beams and is stunned, and strong blows land on its heart from its tail's side; he dodges its
// bursts and jaws, leads the small larvae into the crossed beams, and never dies. Each rage breaks only the
// pair near its head, so the next pair is used, until the boss dies, OtherBro appears and the
// level ends with the second hospital open. Set QUILLMOOR_TRACE_LEVEL16 to a number of frames to print the fight while
// re-recording level16_playthrough.txt.
TEST_F(Level16PlayThrough, TheArrivalStartsTheFightAndTheBeamsAndHeartBlowsBeatTheBoss)
{
	engine::RandomHelper::seed(PlaySeed::get());
	openStore();
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	int fightFrame = -1;
	Json::Value scriptAtFight;
	bool holderBrokenAtFight = false;
	bool stunned = false;
	bool savedInFight = false;
	int deaths = 0;
	bool wasDead = false;
	ASSERT_TRUE(play("level16_playthrough.txt",
	                 [&]() {
		                 traceFight(logic, frame);
		                 if (fightFrame < 0 && savedLogic()["_introFinished"] == true)
		                 {
			                 fightFrame = frame;
			                 scriptAtFight = savedLogic();
			                 holderBrokenAtFight = saved("RightColoumnHolder")["_disableContact"] == true;
		                 }
		                 if (fightFrame >= 0 && frame == fightFrame + 60)
		                 {
			                 // The fight's start is saved; the finished level clears it again.
			                 logic->getStateStorage()->waitForWrites();
			                 savedInFight = logic->getStateStorage()->fileExists();
		                 }
		                 ++frame;
		                 // The boss's stun and the hero's deaths are read as they happen.
		                 stunned = stunned || logic->getBoss()->getStateId() == 11;
		                 const bool dead = logic->getPlayer()->isDead();
		                 deaths += dead && !wasDead ? 1 : 0;
		                 wasDead = dead;
		                 return _row->getLevelInfo()->isCompleted();
	                 },
	                 60 * 10));
	ASSERT_GE(fightFrame, 0) << "the arrival did not end in the fight";
	EXPECT_EQ(scriptAtFight["MusicConfig"], 1);
	EXPECT_TRUE(holderBrokenAtFight) << "the smash broke the column holders";
	EXPECT_TRUE(savedInFight) << "the fight's start is saved";
	expectCheckpoints(1);
	EXPECT_TRUE(stunned) << "the crossed beams never stunned the boss";
	EXPECT_EQ(deaths, 0) << "the hero, who can be hurt, kept clear of the larvae's jaws";
	expectNoDeaths();
	EXPECT_LE(saved(logic->getBoss())["life"].asFloat(), 0.0f) << "the heart blows did not kill the boss";
	EXPECT_EQ(saved(logic->getBossHandler())["Phase"], 2) << "each third of its life lost brings a phase";
	// The hatchlings die in the beams here; a blow on one is the brood test's.
	expectHurt({"Larva"});
	expectLevelEnd("Hospital 2", "the level did not end");
}

// Each bite kills. A hero who plays the fight as in the play-through and then only stands and
// waits is killed: by the larva itself before any beam has stunned it, by the small larvae after
// the first third of its life, by the thrown flies in the last third.
class Level16Brood : public Level16PlayThrough
{
protected:
	void playUntilDeath(const char* recording, unsigned seed = PlaySeed::get())
	{
		engine::RandomHelper::seed(seed);
		openStore();
		Level16Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		int frame = 0;
		ASSERT_TRUE(play(recording,
		                 [&]() {
			                 traceFight(logic, frame++);
			                 return !reported("deaths", "kind").empty();
		                 },
		                 60 * 60));
	}

	void expectBittenBy(const char* recording, const std::string& attacker)
	{
		playUntilDeath(recording);
		EXPECT_TRUE(hurtBy(attacker)) << attacker << " did not bite";
	}

	/// Where the draws decide which of a brood comes first: the named one bites on this seed,
	/// whatever QM_SEED says.
	void expectStruckOnSeed(const char* recording, unsigned seed, const std::string& attacker)
	{
		playUntilDeath(recording, seed);
		EXPECT_TRUE(hurtTheHero(attacker)) << attacker << " did not bite on seed " << seed;
	}
};

TEST_F(Level16Brood, TheLarvaBitesAHeroWhoLightsNoBeams)
{
	expectBittenBy("level16_bitten_larva.txt", "Larva");
}

TEST_F(Level16Brood, TheSmallLarvaeBiteAHeroWhoStrikesNone)
{
	expectBittenBy("level16_bitten_small.txt", "LarvaSmall");
}

TEST_F(Level16Brood, TheFliesStingAHeroWhoStaysPut)
{
	expectBittenBy("level16_stung.txt", "LarvaFly");
}

// The bite dive's jaws bite only while its bite window is open; its head, rising beside them,
// hurts him by touch at any time. A hero who comes down into the open jaws, over the head, is
// caught and held at its head until the jaws close on him.
TEST_F(Level16Brood, TheBiteDiveBitesAHeroWhoLandsInItsJaws)
{
	playUntilDeath("level16_bite_dive.txt");
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"LarvaBite"});
	EXPECT_TRUE(hurtBy("Larva"));
}

// Each hatchling of the pool bites: the hero stops at the first of the second to fourth eggs he
// comes to and waits. Where a brood's eggs lie, which wakes first and which way it faces are
// drawn, so the seed decides which one reaches him first; each of these seeds brings another.
TEST_F(Level16Brood, TheThirdHatchlingBitesOnTheShippedSeed)
{
	expectStruckOnSeed("level16_bitten_hatchling.txt", PlaySeed::kShipped, "LarvaSmall3");
}

TEST_F(Level16Brood, TheSecondHatchlingBitesOnSeed1)
{
	expectStruckOnSeed("level16_bitten_hatchling.txt", 1, "LarvaSmall2");
}

TEST_F(Level16Brood, TheFourthHatchlingBitesOnSeed2)
{
	expectStruckOnSeed("level16_bitten_hatchling.txt", 2, "LarvaSmall4");
}

// A birth's three flies bend out of the larva's mouth to either side and in turn, so which
// reaches a hero who stays put first depends on where the larva gives birth: on the shipped
// seed the fourth of the pool, on seed 2 the sixth, born first.
TEST_F(Level16Brood, TheFirstFlyOfABirthStingsOnSeed2)
{
	expectStruckOnSeed("level16_stung.txt", 2, "LarvaFly6");
}

// A hero who runs from a birth keeps its flies in the air, so the next birth, finding only the
// pool's first three free, throws those. On the way he passes the post behind the start cliff in
// the middle of the fight, and the tear-down's continue brings the fight back from there. Which of
// the three reaches him first follows where he stands as they come.
class Level16PoolFlies : public Level16Brood
{
protected:
	/// One of the birth's three flies stings the hero: on the shipped seed the named one (so that
	/// each fly of the pool is seen to sting), on any other whichever the draws bring in first.
	void expectStungBy(const char* recording, const std::string& fly)
	{
		playUntilDeath(recording);
		const unsigned seed = PlaySeed::get();
		if (seed == PlaySeed::kShipped)
			EXPECT_TRUE(hurtTheHero(fly)) << fly << " did not sting on the shipped seed";
		else
			EXPECT_TRUE(hurtTheHero("LarvaFly1") || hurtTheHero("LarvaFly2") || hurtTheHero("LarvaFly3"))
			    << "no fly of the birth stung on seed " << seed;
		EXPECT_FALSE(hurtBy("LarvaSmall")) << "a hatchling reached the hero before the flies";
		const std::vector<std::string> posts = reported("checkpoints", "id");
		EXPECT_NE(std::find(posts.begin(), posts.end(), "CheckPoint"), posts.end()) << "the post was not passed";
	}
};

TEST_F(Level16PoolFlies, TheThirdStingsAHeroWhoStaysPut)
{
	expectStungBy("level16_stung_pool.txt", "LarvaFly3");
}

TEST_F(Level16PoolFlies, TheFirstStingsAHeroWhoRunsRightFromThem)
{
	expectStungBy("level16_stung_pool_right.txt", "LarvaFly1");
}

TEST_F(Level16PoolFlies, TheSecondStingsAHeroWhoJumpsAsTheyCloseIn)
{
	expectStungBy("level16_stung_pool_jump.txt", "LarvaFly2");
}

// A hero standing on an egg is inside the lunge of what hatches from it: his blows hurt the
// hatchling before its bite or a neighbour's can reach him. Which egg wakes first is drawn, so he
// stops on whichever lies in his way.
TEST_F(Level16Brood, AHatchlingStruckFromInsideItsLungeIsHurt)
{
	engine::RandomHelper::seed(PlaySeed::get());
	openStore();
	Level16Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	int frame = 0;
	auto struck = [&]() {
		const std::vector<std::string> hurt = reported("hurt", "class");
		return std::find(hurt.begin(), hurt.end(), "LarvaSmall") != hurt.end();
	};
	ASSERT_TRUE(play("level16_brood_struck.txt",
	                 [&]() {
		                 traceFight(logic, frame++);
		                 return struck() || !reported("deaths", "kind").empty();
	                 },
	                 60 * 60));
	EXPECT_TRUE(struck()) << "no blow hurt a hatchling before the hero died";
}

// The level's post stands behind the start cliff, where no walk reaches it: the hero steps onto
// the pad left of the start and the pad by the post lets him out beside it, right of the cliff.
// The tear-down's continue then comes back to that post.
TEST_F(Level16PlayThrough, TheStartPadTakesTheHeroOverTheCliffToThePost)
{
	expectStartPadLeadsToThePost("level16_post_teleport.txt", [](float polar) { return polar > 113.0f; });
}

// A run that ends on its frame budget proved nothing it waited for: the play fails, names the
// recording and the budget, and logs the same.
TEST_F(Level16PlayThrough, APlayWhoseStopNeverComesFails)
{
	ASSERT_NE(build(), nullptr);
	const ::testing::AssertionResult played = play("level16_post_teleport.txt", []() { return false; }, 1);
	EXPECT_FALSE(played);
	const std::string said = played.message();
	EXPECT_NE(said.find("level16_post_teleport.txt"), std::string::npos) << said;
	EXPECT_NE(said.find("frame 322"), std::string::npos) << said;
	EXPECT_NE(logSinceBuild().find(said), std::string::npos) << "the timeout was not logged";
}

} // namespace level16playthrough
