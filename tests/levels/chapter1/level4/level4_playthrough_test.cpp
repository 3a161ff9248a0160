#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level4/Level4Logic.h"
#include "objects/breakables/WoodBarrier.h"

#include <algorithm>

using namespace scriptedlevel;

namespace
{
class Level4PlayThrough : public ScriptedLevelFixture<Level4Logic>
{
protected:
	Level4PlayThrough() : ScriptedLevelFixture(3, "level4.xml", "lvl4.json") {}
};
} // namespace

// The recorded keys bring the hero out of the light, past the first mushroom's dialog, throw the
// tree-house levers in their order and run through the doors they open; the Other walks ahead
// into the lighthouse and fades, and the hero follows to the lighthouse, whose
// Action ends the level with the mechanic way's achievement and opens level 5. When the scene
// changes, edit or re-record level4_playthrough.txt beside this file.
TEST_F(Level4PlayThrough, ByTheMechanicWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level4/level4_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	EXPECT_EQ(logic->getCurrentLeverIndex(), 3);
	EXPECT_TRUE(logic->isMechanicWayTaken());
	EXPECT_TRUE(logic->hasOtherFadedOut()) << "the Other went ahead into the lighthouse";
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_RIGHT_WAY_MECHANIC"});
}

// The recorded keys bring the hero right from the light: the battery and the catcher key picked
// up, the battery into the catcher, the moon turning into its hold, the lit button pressed, the
// key into the catcher so that the moon carries its woken lightning into the wooden barrier, and
// the run on round the planet to the lighthouse's far side, whose Action ends the level with the
// moon way's achievement. When the scene changes, edit or re-record level4_moon_playthrough.txt.
TEST_F(Level4PlayThrough, ByTheMoonWayToTheLighthouse)
{
	openStore();
	Level4Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level4/level4_moon_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	auto* barrier = find<WoodBarrier>("WoodBarrier");
	ASSERT_NE(barrier, nullptr);
	EXPECT_TRUE(barrier->isCrashed()) << "the lightning broke the barrier";
	EXPECT_TRUE(logic->isMoonWayTaken());
	EXPECT_FALSE(logic->isMechanicWayTaken());
	EXPECT_FALSE(logic->isBatteryDialogShown()) << "the catcher was never acted on without its key";
	expectLevelEnd("level5", "the lighthouse ending did not come", {"LVL4_LEFT_WAY_MOON"},
	               {"LVL4_RIGHT_WAY_MECHANIC", "LVL4_LIGHTNING_DEATH"});
}
