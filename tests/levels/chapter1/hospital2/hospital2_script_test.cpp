/*
 * Checks the second ward's script by acting directly on its door and table: the door's dialog
 * gives the input back once closed, while the table's leads through a pause and the fall to the
 * video with id 1. Each test builds a fresh level, and the dialog has to be closed before either
 * sequence goes on. The last test renames both bodies and expects the ward to run without them.
 */
#include "support/ScriptedLevelFixture.h"

#include "level/controls/DefaultControllerListener.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter1/hospital2/Hospital2Logic.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"

using namespace scriptedlevel;

namespace hospital2scripttest
{
class Hospital2Script : public ScriptedLevelFixture<Hospital2Logic>
{
protected:
	Hospital2Script() : ScriptedLevelFixture(26, "hospital2.xml", "hospital2.json") {}
};

TEST_F(Hospital2Script, WakesUpWithEveryObjectAndTheDoorTalks)
{
	Hospital2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalWakingUp);
	EXPECT_FALSE(logic->getFrontLayer()->isDeathCounterEnabled());
	auto* door = find<ActionEventBody>("DoorActionEventBody");
	ASSERT_NE(door, nullptr);
	door->onPlayerAction();
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "DOOR_DIALOG");
	logic->closeDialog();
	_frames.step(2);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
}

TEST_F(Hospital2Script, TheTableEndsTheLevelOnceWithTheSecondVisionAfterAPause)
{
	Hospital2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(3.0f);
	auto* table = find<ActionEventBody>("TableActionEventBody");
	ASSERT_NE(table, nullptr);
	table->onPlayerAction();
	_frames.step();
	EXPECT_EQ(currentDialog(logic), "TABLE_ACT_DIALOG");
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	// No frame is stepped between the two counts, so they differ only if the second action itself
	// adds or removes a handler.
	const size_t running = logic->getRunningHandlers().size();
	table->onPlayerAction();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "a second action starts nothing";

	logic->closeDialog();
	// The two waits bracket the pause: at 0.4 seconds the hero must not be falling yet, at 0.6 he
	// must be.
	_frames.stepSeconds(0.4f);
	EXPECT_NE(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalFalling) << "the table waits half a second";
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalFalling);
	VideoScene* video = logic->getVideoScene();
	ASSERT_NE(video, nullptr);
	for (int frame = 0; frame < 60 * 5 && !video->isVisible(); ++frame)
		_frames.step();
	EXPECT_TRUE(video->isVisible());
	EXPECT_EQ(video->getVideoId(), 1);
	EXPECT_EQ(video->getFinishMode(), 1);
}

TEST_F(Hospital2Script, WithoutTheTableOrDoorTheWardWakesAndLogsEachOnce)
{
	// The closing quote ties the match to the end of a string, so one renaming covers both bodies:
	// TableActionEventBody becomes TableSpot and DoorActionEventBody becomes DoorSpot.
	Hospital2Logic* logic = build(sceneRenaming("ActionEventBody\"", "Spot\""));
	ASSERT_NE(logic, nullptr);
	const std::string log = logSinceBuild();
	for (const std::string line : {"Hospital2Logic object TableActionEventBody", "Hospital2Logic object DoorActionEventBody"})
	{
		ASSERT_NE(log.find(line), std::string::npos) << line;
		// Searching again from one character past the first hit finds any repeat, so npos means
		// the line was logged exactly once.
		EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << line;
	}
	_frames.stepSeconds(2.0f);
	EXPECT_FALSE(logic->hasFallStarted());
}
} // namespace hospital2scripttest
