#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level4/Level4Logic.h"

using namespace scriptedlevel;

namespace level4playthrough
{
class Level4PlayThrough : public ScriptedLevelFixture<Level4Logic>
{
protected:
	Level4PlayThrough() : ScriptedLevelFixture(3, "level4.xml", "lvl4.json") {}
};
} // namespace level4playthrough

using level4playthrough::Level4PlayThrough;

// The recorded keys bring the hero out of the light, past the first mushroom's dialog, to the
// pusher's lever, which will not move while the pusher is broken; the crane wheel from the ring
// mends the pusher, the lever lifts its piston into a step over the tree house's wall, the
// tree-house levers are thrown in their order and the hero runs through the doors they open; the
// Other walks ahead into the lighthouse and fades, and the hero follows to the lighthouse, whose
// Action ends the level with the mechanic way's achievement and opens level 5. When the scene
// changes, edit or re-record level4_playthrough.txt beside this file.
TEST_F(Level4PlayThrough, ByTheMechanicWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level4_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	const Json::Value script = savedLogic();
	EXPECT_EQ(script["CurrentLeverIndex"], 3);
	EXPECT_EQ(script["PusherBrokenDialogReading"], true) << "the broken pusher's lever was tried";
	EXPECT_EQ(script["OtherFadeOut"], true) << "the Other went ahead into the lighthouse";
	EXPECT_NE(saved("Pusher")["State"], 0) << "the crane wheel mended the pusher";
	EXPECT_EQ(started("LVL4"), 1) << "the level's music, from the first mushroom on";
	EXPECT_EQ(started("LVL4_1"), 1) << "the Other's music";
	expectUsed({"CraneWheel", "Pusher", "PusherLever", "TreeHouseLever1", "TreeHouseLever2", "TreeHouseLever3",
	            "Lighthouse"});
	// The way taken is kept in no record.
	EXPECT_TRUE(logic->isMechanicWayTaken());
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_RIGHT_WAY_MECHANIC"},
	               {"LVL4_LEFT_WAY_MOON"});
}

// The recorded keys bring the hero right from the light: the battery and the catcher key picked
// up, the battery into the catcher, the moon turning into its hold, the lit button pressed, a
// checkpoint past it, and a jump into the woken lightning as it strikes, which kills him; back
// at the checkpoint, the key into the catcher so that the moon carries its lightning into the
// wooden barrier, a jump onto the mushroom past it, which the active moon's rain woke and which
// throws him on, and the run on round the planet to the lighthouse's far side, whose Action ends
// the level with the moon way's achievement. When the scene changes, edit or re-record
// level4_moon_playthrough.txt.
TEST_F(Level4PlayThrough, ByTheMoonWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level4_moon_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	EXPECT_EQ(saved("WoodBarrier")["Crashed"], true) << "the lightning broke the barrier";
	EXPECT_TRUE(logic->isMoonWayTaken());
	EXPECT_FALSE(logic->isMechanicWayTaken());
	EXPECT_EQ(savedLogic()["StucBatteryDialog"], false) << "the catcher was never acted on without its key";
	expectUsed({"Battery", "CatcherKey", "Catcher", "ButtonCatcher", "SleepMushroom2", "Lighthouse"});
	EXPECT_FALSE(level->isLevelWithoutDeath()) << "the lightning killed the hero once";
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_LEFT_WAY_MOON", "LVL4_LIGHTNING_DEATH"},
	               {"LVL4_RIGHT_WAY_MECHANIC"});
}
