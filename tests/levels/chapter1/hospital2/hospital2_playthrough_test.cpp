#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/hospital2/Hospital2Logic.h"
#include "media/video/VideoScene.h"

using namespace scriptedlevel;

namespace
{
class Hospital2PlayThrough : public ScriptedLevelFixture<Hospital2Logic>
{
protected:
	Hospital2PlayThrough() : ScriptedLevelFixture(26, "hospital2.xml", "hospital2.json") {}
};
} // namespace

// The recorded keys wake the hero, talk to the locked door, walk on to the table and lean on
// it: the fall, the second vision (skipped with Escape twice) and the next chapter's first row
// opened. When the ward changes, edit or re-record hospital2_playthrough.txt beside this file.
TEST_F(Hospital2PlayThrough, FromTheBedToTheVision)
{
	Hospital2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	std::string error;
	bool doorTalked = false;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/hospital2/hospital2_playthrough.txt",
	                   [&]() {
		                   doorTalked = doorTalked || currentDialog(logic) == "DOOR_DIALOG";
		                   return level->isCompleted();
	                   },
	                   60 * 20, &error))
	    << error;
	EXPECT_TRUE(doorTalked) << "the door was talked to on the way";
	EXPECT_TRUE(logic->hasFallStarted());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), 1);
	expectLevelEnd("level17", "the vision did not end the level");
}
