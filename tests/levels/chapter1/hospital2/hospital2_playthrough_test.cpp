#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/hospital2/Hospital2Logic.h"
#include "media/video/VideoScene.h"

using namespace scriptedlevel;

namespace hospital2playthrough
{
class Hospital2PlayThrough : public ScriptedLevelFixture<Hospital2Logic>
{
protected:
	Hospital2PlayThrough() : ScriptedLevelFixture(26, "hospital2.xml", "hospital2.json") {}
};
} // namespace hospital2playthrough

using hospital2playthrough::Hospital2PlayThrough;

// The recorded keys wake the hero on the bed, walk him off its foot (a fall to the floor) and
// past the ward's checkpoint to the locked door, talk to it, walk on to the table and lean on
// it: the fall, the second vision (skipped with Escape twice) and the next chapter's first row
// opened. The checkpoint is continued from at the tear-down. When the ward changes, edit or
// re-record hospital2_playthrough.txt beside this file.
TEST_F(Hospital2PlayThrough, FromTheBedToTheVision)
{
	Hospital2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	bool doorTalked = false;
	ASSERT_TRUE(play("hospital2_playthrough.txt",
	                 [&]() {
		                 doorTalked = doorTalked || currentDialog(logic) == "DOOR_DIALOG";
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	// The ward's script keeps no record: its milestones are read from it.
	EXPECT_TRUE(reportLists("playerStates", "FallingRealStateController")) << "he fell off the bed's foot";
	EXPECT_EQ(PlayReport::get().getCheckpoints(), 1) << "he passed the ward's checkpoint";
	EXPECT_TRUE(doorTalked) << "the door was talked to on the way";
	EXPECT_TRUE(logic->hasFallStarted());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), 1);
	// The fall ends the ward (the report hears it there); the vision's end opens the next row.
	expectLevelEnd("level17", "the vision did not end the level");
}
