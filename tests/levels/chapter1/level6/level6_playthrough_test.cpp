#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level6/Level6Logic.h"

using namespace scriptedlevel;

namespace level6playthrough
{
class Level6PlayThrough : public ScriptedLevelFixture<Level6Logic>
{
protected:
	Level6PlayThrough() : ScriptedLevelFixture(5, "level6.xml", "lvl6.json") {}
};
} // namespace level6playthrough

using namespace level6playthrough;

// The recorded keys bring the hero out of the light and walk left past the level's mechanisms,
// trying the Action every few steps, to the lighthouse, whose Action ends the level and opens
// level 7. When the scene changes, edit or re-record level6_playthrough.txt beside this file.
TEST_F(Level6PlayThrough, FromTheLightToTheLighthouse)
{
	openStore();
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_FALSE(level->isCompleted()) << "the level must be played, not found done";
	ASSERT_TRUE(play("level6_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(started("LVL6"), 1);
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectNoDeaths();
	expectLevelEnd("level7", "the lighthouse ending did not come");
}
