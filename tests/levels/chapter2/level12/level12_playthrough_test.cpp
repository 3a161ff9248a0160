#include "support/ScriptedLevelFixture.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "objects/triggers/EventBody.h"
#include "content/statistics/GameStatistics.h"
#include "objects/doors/Gate.h"
#include "player/Player.h"

#include <algorithm>
#include <cstdlib>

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
		return play(recording, [level]() { return level->isCompleted(); }, 60 * 20);
	}
};
} // namespace level12playthrough

using namespace level12playthrough;

// The recorded keys walk the hero off the ledge onto the bridge the Other breaks, up from the
// grass, a step back onto the tripwire behind the landing that drops the ceiling trap, whose fall
// holds the exit gate open, and along the right way, under the shelf of bricks the first saw cut
// down (heard coming down) and past the way's end, which gives its achievement, and the church's Action rings up the spine lift that ends the level and
// opens level 13. When the scene changes, edit or re-record level12_playthrough.txt beside this
// file. The left way is covered by the script tests of the way rewards.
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
	EXPECT_NE(saved("BrickBreakableBarrier")["State"].asInt(), 0) << "the saw cut the shelf down";
	EXPECT_EQ(started("ROCK_FALL"), 1) << "the shelf's bricks are heard coming down";
	EXPECT_EQ(started("CEILING_TRAP_FALL"), 1) << "the ceiling trap is heard falling";
	EXPECT_GE(saved("GateExit")["GateState"].asInt(), 4) << "the fallen trap holds the button down";
	EXPECT_TRUE(logic->isTrapsWayDone());
	EXPECT_FALSE(logic->isMonstersWayDone());
	EXPECT_EQ(savedLogic()["MusicConfig"], 4) << "out of the cave by the church";
	expectUsed({"Church"});
	expectLevelEnd("level13", "the spine lift's ride did not come", {"LVL12_RIGHT_WAY_TRAPS"}, {"LVL12_LEFT_WAY_MONSTERS"});
}

// The other way, fought through: the recorded keys take the hero left, kill the two dogs and three
// headless with weak blows and the fast headless with a strong one, reach the way's end, which
// rewards it once, and go round to the church. Recording: level12_monsters_way.txt beside this file.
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
	EXPECT_FALSE(find<Player>("Player")->isDead());
	expectNoDeaths();
	EXPECT_TRUE(logic->isMonstersWayDone());
	EXPECT_FALSE(logic->isTrapsWayDone());
	EXPECT_EQ(saved("MonstersAchiEventBody")["IsActiv"], false);
	const auto& tags = GameStatistics::getInstance()->getKarmaTags();
	EXPECT_EQ(std::count(tags.begin(), tags.end(), "MonstersSide"), 1);
	expectLevelEnd("level13", "the spine lift's ride did not come", {"LVL12_LEFT_WAY_MONSTERS"}, {"LVL12_RIGHT_WAY_TRAPS"});
}
