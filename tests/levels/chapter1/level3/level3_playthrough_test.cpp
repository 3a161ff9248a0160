#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level3/Level3Logic.h"

using namespace scriptedlevel;

namespace
{
class Level3PlayThrough : public ScriptedLevelFixture<Level3Logic>
{
protected:
	Level3PlayThrough() : ScriptedLevelFixture(2, "level3.xml", "lvl3.json") {}
};
} // namespace

// The recorded keys bring the hero out of the light, through the moons' dialog and right round
// the planet past the lantern (the box place stays empty without the cube) to the lighthouse,
// whose Action ends the level and opens level 4. When the scene changes, edit or re-record
// level3_playthrough.txt beside this file.
TEST_F(Level3PlayThrough, FromTheLightToTheLighthouse)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level3/level3_playthrough.txt",
	                   [level]() { return level->isCompleted(); }, 60 * 20, &error))
	    << error;
	EXPECT_TRUE(logic->isStartDialogShown());
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectLevelEnd("level4", "the lighthouse ending did not come");
}
