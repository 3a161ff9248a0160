#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/hospital1/Hospital1LevelLogic.h"
#include "media/video/VideoScene.h"

using namespace scriptedlevel;

namespace hospital1playthrough
{
class Hospital1PlayThrough : public ScriptedLevelFixture<Hospital1LevelLogic>
{
protected:
	Hospital1PlayThrough() : ScriptedLevelFixture(25, "hospital1.xml", "hospital1.json") {}
};
} // namespace hospital1playthrough

using hospital1playthrough::Hospital1PlayThrough;

// The recorded keys wake the hero on the bed, walk him into its headboard, where he stands
// against it, and off its foot, a fall to the floor; past the ward's checkpoint he talks to the
// locked door, walks on to the med cart and reads the card: the fall, the first vision (skipped
// with Escape twice) and the next chapter's first row opened. The checkpoint is continued from at
// the tear-down. When the ward changes, edit or re-record hospital1_playthrough.txt beside this
// file.
TEST_F(Hospital1PlayThrough, FromTheBedToTheVision)
{
	Hospital1LevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	bool doorTalked = false;
	ASSERT_TRUE(play("hospital1_playthrough.txt",
	                 [&]() {
		                 doorTalked = doorTalked || currentDialog(logic) == "DOOR_DIALOG";
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	// The ward's script keeps no record: its milestones are read from it.
	EXPECT_TRUE(reportLists("playerStates", "BarrierStandingRealStateController")) << "he stood against the headboard";
	EXPECT_TRUE(reportLists("playerStates", "FallingRealStateController")) << "he fell off the bed's foot";
	EXPECT_EQ(PlayReport::get().getCheckpoints(), 1) << "he passed the ward's checkpoint";
	EXPECT_TRUE(doorTalked) << "the door was talked to on the way";
	EXPECT_TRUE(logic->hasFallStarted());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), 0);
	// The fall ends the ward (the report hears it there); the vision's end opens the next row.
	expectLevelEnd("leve10", "the vision did not end the level");
}
