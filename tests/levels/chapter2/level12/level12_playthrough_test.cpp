#include "support/ScriptedLevelFixture.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "objects/triggers/EventBody.h"
#include "content/statistics/GameStatistics.h"
#include "objects/doors/Gate.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using scriptedlevel::polarOf;

namespace level12playthrough
{
class Level12PlayThrough : public scriptedlevel::ScriptedLevelFixture<Level12Logic>
{
protected:
	Level12PlayThrough() : ScriptedLevelFixture(11, "level12.xml", "lvl12.json") {}

	/// Plays the recording until the level completes (or 20 s past its end).
	::testing::AssertionResult playToTheEnd(const std::string& recording)
	{
		LevelInfo* level = _row->getLevelInfo();
		int frame = 0;
		return play(recording,
		            [this, level, &frame]() {
			            probe(frame++);
			            return level->isCompleted();
		            },
		            60 * 20);
	}

	/// Plays the recording until the named attacker has hurt the hero and he has started again at
	/// the checkpoint.
	::testing::AssertionResult playUntilStruckBy(const std::string& recording, const std::string& attacker)
	{
		int frame = 0;
		int struckAt = -1;
		return play(recording,
		            [&]() {
			            probe(frame);
			            if (struckAt < 0 && hurtTheHero(attacker))
				            struckAt = frame;
			            ++frame;
			            return struckAt >= 0 && frame - struckAt > 30 && !find<Player>("Player")->isDead();
		            },
		            60 * 15);
	}

	/// One of the left way's pack, met by a hero who walks on at it without a swing: it strikes him
	/// down, after the first dog's bite that its recording begins with.
	void expectStruckBy(const std::string& recording, const std::string& attacker)
	{
		openStore();
		ASSERT_NE(build(), nullptr);
		ASSERT_TRUE(playUntilStruckBy(recording, attacker));
		EXPECT_TRUE(hurtTheHero(attacker)) << attacker << " never hurt the hero";
		EXPECT_EQ(reported("deaths", "kind").size(), 2u) << "the first dog's bite, then " << attacker << "'s blow";
		EXPECT_FALSE(find<Player>("Player")->isDead()) << "started again at the checkpoint";
	}

	/// With QM_PROBE set, where the hero, his blade and the left way's pack are and what they do,
	/// every QM_PROBE_EVERY (10) frames: for re-recording the keys.
	void probe(int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = find<Player>("Player");
		b2Body* hero = player ? player->getMainBody() : nullptr;
		std::string shown;
		if (player)
			for (SkeletonAnimationBody* skeleton : player->getSkeletonAnimations())
				if (skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr)
					shown = track->getAnimationName();
		std::printf("f%d hero %.1f ps %d %s |", frame, polarOf(hero),
		            player ? static_cast<int>(player->getStateType()) : -1, shown.c_str());
		// Each creature's metres are the ones a recording's wait measures: to the nearest of its
		// bodies in play.
		const auto metres = [hero](const WorldObject* creature) {
			float nearest = 99.0f;
			if (hero)
				for (const WorldObject::BodyInfo& part : creature->getBodies())
					if (part.first && part.first->IsEnabled())
						nearest = std::min(nearest, (part.first->GetPosition() - hero->GetPosition()).Length());
			return nearest;
		};
		// The blade: how far it is from the hero along the ground and above his middle.
		b2Body* blade = player ? player->getShovelBody() : nullptr;
		if (hero && blade)
		{
			const b2Vec2 up = (1.0f / hero->GetPosition().Length()) * hero->GetPosition();
			const b2Vec2 along(-up.y, up.x);
			const b2Vec2 offset = blade->GetPosition() - hero->GetPosition();
			std::printf(" blade %.2f/%.2f", b2Dot(offset, along), b2Dot(offset, up));
		}
		for (const char* name : {"FirstDog", "Dog1", "Dog2"})
			if (Dog* dog = find<Dog>(name))
				std::printf(" %s %.1f s%d %.2fm", name, polarOf(dog->getMainBody()), dog->getStateId(),
				            metres(dog));
		for (const char* name : {"Headless1", "Headless2", "Headless3"})
			if (Headless* headless = find<Headless>(name))
				std::printf(" %s %.1f s%d %.2fm", name, polarOf(headless->getMainBody()), headless->getStateId(),
				            metres(headless));
		if (HeadlessFast* fast = find<HeadlessFast>("HeadlessFast1"))
			std::printf(" Fast %.1f s%d %.2fm", polarOf(fast->getMainBody()), fast->getStateId(),
			            metres(fast));
		// The right way's falling stones: where they are, how high over the ground.
		for (const char* name : {"Trap", "BrickTrap1", "BrickTrap2", "BrickBreakableBarrier"})
			if (BaseWorldObject* stone = find<BaseWorldObject>(name))
				if (b2Body* body = stone->getMainBody())
					std::printf(" %s %.2f/%.2f", name, polarOf(body), body->GetPosition().Length() - 20.0f);
		std::printf(" hurtBy %zu cp %zu\n", reported("hurtBy", "class").size(), reported("checkpoints", "id").size());
	}
};
} // namespace level12playthrough

using namespace level12playthrough;

// The recorded keys walk the hero off the ledge onto the bridge the Other breaks, up from the
// grass and right over the ceiling trap's tripwire without a stop, so that the trap comes down
// behind him onto the exit gate's button and holds the gate open; through the gate to the brick
// wall, struck from as far as the blade reaches (its loose bricks, heard coming down, fall in front
// of him), on under the saws and past the way's end, which gives its achievement, and the church's
// Action rings up the spine lift that ends the level and opens level 13. When the scene changes,
// edit or re-record level12_playthrough.txt beside this file. The left way is covered by the
// script tests of the way rewards.
TEST_F(Level12PlayThrough, ByTheTrapsWayToTheChurch)
{
	openStore();
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playToTheEnd("level12_playthrough.txt"));
	// The bridge, the landing and the ways are kept in no record.
	EXPECT_TRUE(logic->isBridgeBroken());
	EXPECT_TRUE(logic->hasPlayerLandedInGrass());
	EXPECT_FALSE(find<Player>("Player")->isDead());
	expectNoDeaths();
	EXPECT_NE(saved("BrickBreakableBarrier")["State"].asInt(), 0) << "a blow broke the brick wall";
	EXPECT_EQ(started("ROCK_FALL"), 1) << "the wall's bricks are heard coming down";
	EXPECT_EQ(started("CEILING_TRAP_FALL"), 1) << "the ceiling trap is heard falling";
	EXPECT_GE(saved("GateExit")["GateState"].asInt(), 4) << "the fallen trap holds the button down";
	EXPECT_TRUE(logic->isTrapsWayDone());
	EXPECT_FALSE(logic->isMonstersWayDone());
	EXPECT_EQ(savedLogic()["MusicConfig"], 4) << "out of the cave by the church";
	expectUsed({"Church"});
	expectLevelEnd("level13", "the spine lift's ride did not come", {"LVL12_RIGHT_WAY_TRAPS"}, {"LVL12_LEFT_WAY_MONSTERS"});
}

// The other way, fought through: the recorded keys take the hero left at the first dog, which
// lunges at him and kills him, so that he starts again at the checkpoint behind it; then they kill the three
// dogs (each, after a dodge back from its lunge, as it lunges again) and the three headless with
// strong blows, walk into the fast headless's swing and start again at the checkpoint before it,
// fell it with a blow as it dashes past, reach the way's end, which rewards it once, and go round
// to the church. Recording: level12_monsters_way.txt beside this file.
TEST_F(Level12PlayThrough, ByTheMonstersWayFightingThePack)
{
	openStore();
	GameStatistics::getInstance()->reset();
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The shovel's first swing of each attack comes from the game's shared generator, which the
	// fixture seeds before the build; the fight was recorded from that state.
	ASSERT_TRUE(playToTheEnd("level12_monsters_way.txt"));
	EXPECT_TRUE(logic->isMonstersWayCleared());
	EXPECT_TRUE(logic->areFirstMonstersDead());
	expectHurt({"Dog", "Headless", "HeadlessFast"});
	// The pack fights back: a dog's bite and the fast headless's swing land before they fall.
	for (const std::string attacker : {"Dog", "HeadlessFast"})
		EXPECT_TRUE(hurtBy(attacker)) << attacker << " never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 2u) << "the hero died twice, to the first dog and the fast headless";
	expectCheckpoints(2);
	EXPECT_FALSE(find<Player>("Player")->isDead());
	EXPECT_TRUE(logic->isMonstersWayDone());
	EXPECT_FALSE(logic->isTrapsWayDone());
	EXPECT_EQ(saved("MonstersAchiEventBody")["IsActiv"], false);
	const auto& tags = GameStatistics::getInstance()->getKarmaTags();
	EXPECT_EQ(std::count(tags.begin(), tags.end(), "MonstersSide"), 1);
	expectLevelEnd("level13", "the spine lift's ride did not come", {"LVL12_LEFT_WAY_MONSTERS"}, {"LVL12_RIGHT_WAY_TRAPS"});
}

// The right way's stones, met as a careless player meets them: the recorded keys stop the hero on
// the ceiling trap's tripwire, under the trap, which crushes him; then, from the checkpoint, take
// him to the brick wall and strike it from its foot, where its loose bricks come down on him;
// then strike it from as far as the blade reaches and go on to the church. Recording:
// level12_traps_hurt.txt beside this file.
TEST_F(Level12PlayThrough, TheRightWaysStonesCrushAHeroWhoStandsUnderThem)
{
	openStore();
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playToTheEnd("level12_traps_hurt.txt"));
	for (const std::string stone : {"Trap", "BrickTrap"})
		EXPECT_TRUE(hurtBy(stone)) << stone << " never hurt the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 2u) << "crushed by the trap, then by the bricks";
	EXPECT_NE(saved("BrickBreakableBarrier")["State"].asInt(), 0) << "a blow broke the wall";
	EXPECT_FALSE(find<Player>("Player")->isDead());
	EXPECT_TRUE(logic->isTrapsWayDone());
	expectLevelEnd("level13", "the spine lift's ride did not come", {"LVL12_RIGHT_WAY_TRAPS"}, {"LVL12_LEFT_WAY_MONSTERS"});
}

// The pack fights back whoever comes without a swing: each recording follows the monsters' way
// (the first dog's bite, and the blows that fell the pack before it) up to one of them, then walks
// on at it, and it strikes the hero down. Recordings: level12_<creature>_strikes.txt beside this
// file.
TEST_F(Level12PlayThrough, TheFirstHeadlessStrikesAHeroWhoWalksAtIt)
{
	expectStruckBy("level12_headless1_strikes.txt", "Headless1");
}

TEST_F(Level12PlayThrough, TheSecondDogBitesAHeroWhoWalksAtIt)
{
	expectStruckBy("level12_dog1_strikes.txt", "Dog1");
}

TEST_F(Level12PlayThrough, TheSecondHeadlessStrikesAHeroWhoWalksAtIt)
{
	expectStruckBy("level12_headless2_strikes.txt", "Headless2");
}

TEST_F(Level12PlayThrough, TheThirdDogBitesAHeroWhoWalksAtIt)
{
	expectStruckBy("level12_dog2_strikes.txt", "Dog2");
}

TEST_F(Level12PlayThrough, TheThirdHeadlessStrikesAHeroWhoWalksAtIt)
{
	expectStruckBy("level12_headless3_strikes.txt", "Headless3");
}

// The saws run their rails over the hero's head: the recorded keys take him the right way past
// the broken brick wall, stop him under the first saw and jump him up into its blade, which cuts
// him down; he starts again at the checkpoint. Recording: level12_saw_jump.txt beside this file.
TEST_F(Level12PlayThrough, ASawCutsDownAHeroWhoJumpsUnderIt)
{
	openStore();
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(playUntilStruckBy("level12_saw_jump.txt", "SawMotor"));
	EXPECT_TRUE(hurtTheHero("SawMotor")) << "no saw cut the hero";
	EXPECT_EQ(reported("deaths", "kind").size(), 1u) << "cut down once";
	EXPECT_FALSE(find<Player>("Player")->isDead()) << "started again at the checkpoint";
}
