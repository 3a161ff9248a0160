/*
 * Drives the ward's script by calling onPlayerAction on its named bodies, with no recorded keys,
 * and checks what follows frame by frame. Each test builds its own level, finds a body by name,
 * acts on it and steps frames before reading the dialog, the controller's mode or the player's
 * state. Closing a dialog is part of the sequence: the door then gives the input back, while the
 * cart goes on to the fall and the video.
 */
#include "support/ScriptedLevelFixture.h"

#include "level/controls/DefaultControllerListener.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter1/hospital1/Hospital1LevelLogic.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "support/PlayReportProbe.h"
#include "level/world/effects/CommonShaderEffectHelper.h"

using namespace scriptedlevel;

namespace hospital1scripttest
{
class Hospital1Script : public ScriptedLevelFixture<Hospital1LevelLogic>
{
protected:
	Hospital1Script() : ScriptedLevelFixture(25, "hospital1.xml", "hospital1.json") {}
};

// Gives -1 when the world has no effect helper. The waking test checks for the helper first, so
// that value never reaches its comparisons.
float shaderValue(Hospital1LevelLogic* logic, CommonShaderEffectHelper::Parameter parameter)
{
	CommonShaderEffectHelper* shader = logic->getWorld()->getShaderEffectHelper();
	return shader ? shader->getValue(parameter) : -1.0f;
}

TEST_F(Hospital1Script, WakesUpInTheWardWithEveryObjectAndNoDeathCounter)
{
	Hospital1LevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	ASSERT_NE(logic->getPlayer(), nullptr);
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalWakingUp);
	ASSERT_NE(logic->getFrontLayer(), nullptr);
	EXPECT_FALSE(logic->getFrontLayer()->isDeathCounterEnabled());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	if (logic->getWorld()->getShaderEffectHelper())
	{
		using P = CommonShaderEffectHelper::Parameter;
		EXPECT_FLOAT_EQ(shaderValue(logic, P::Blur), 35.0f);
		// The blur starts at 35 and must have come down to the world's default after these 7.6
		// seconds, with the grayscale gone and the noise at 12.
		_frames.stepSeconds(1.0f + 6.6f);
		EXPECT_NEAR(shaderValue(logic, P::Blur), logic->getWorld()->defaultBlur, 0.05f);
		EXPECT_NEAR(shaderValue(logic, P::Grayscale), 0.0f, 0.01f);
		EXPECT_NEAR(shaderValue(logic, P::Noise), 12.0f, 0.05f);
	}
	else
	{
		// Steps the same 7.6 seconds without a helper, so the check that the hero got up holds for
		// both branches.
		_frames.stepSeconds(1.0f + 6.6f);
	}
	EXPECT_NE(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalWakingUp) << "the hero got up";
}

TEST_F(Hospital1Script, TheDoorTalksEveryTimeAndGivesTheInputBack)
{
	Hospital1LevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* door = find<ActionEventBody>("DoorActionEventBody");
	ASSERT_NE(door, nullptr);
	// The second visit proves that the first neither used the door up nor left the controller in
	// mode 0.
	for (int visit = 0; visit < 2; ++visit)
	{
		door->onPlayerAction();
		_frames.step();
		EXPECT_EQ(currentDialog(logic), "DOOR_DIALOG") << "visit " << visit;
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
		logic->closeDialog();
		_frames.step(2);
		EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "visit " << visit;
	}
}

TEST_F(Hospital1Script, TheMedCartEndsTheLevelOnceWithTheFirstVision)
{
	PlayReportProbe report;
	Hospital1LevelLogic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(3.0f);
	auto* cart = find<ActionEventBody>("MedCartActionEventBody");
	ASSERT_NE(cart, nullptr);
	cart->onPlayerAction();
	_frames.step();
	EXPECT_TRUE(logic->hasFallStarted());
	EXPECT_EQ(currentDialog(logic), "CARD_ACT_DIALOG");
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	EXPECT_TRUE(logic->getDialogLayer()->keepFrames);
	// The count is taken while the card's dialog is open. An equal count after the second action
	// and a frame shows that no further handler was left running.
	const size_t running = logic->getRunningHandlers().size();
	cart->onPlayerAction();
	_frames.step();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "a second action starts nothing";

	logic->closeDialog();
	_frames.step(2);
	EXPECT_EQ(logic->getPlayer()->getStateType(), PlayerStateTypeId::HospitalFalling);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "the ending keeps the input";
	// Read before the video shows, so that the later check pins the report's finish to the time
	// between the fall's start and the video.
	EXPECT_FALSE(report.finished()) << "not while falling";
	VideoScene* video = logic->getVideoScene();
	ASSERT_NE(video, nullptr);
	// Waits at most 300 frames and stops at the first one that shows the video. The expectation
	// after the loop tells success from running out of frames.
	for (int frame = 0; frame < 60 * 5 && !video->isVisible(); ++frame)
		_frames.step();
	EXPECT_TRUE(video->isVisible()) << "the fall ended in the video";
	EXPECT_TRUE(report.finished()) << "the ward ends in its fall, without the level's completion";
	EXPECT_EQ(video->getVideoId(), 0);
	EXPECT_EQ(video->getFinishMode(), 1);
	cart->onPlayerAction();
	EXPECT_EQ(video->getVideoId(), 0);
}

TEST_F(Hospital1Script, WithoutItsNamedObjectsTheWardStillWakesAndLogsEachOnce)
{
	std::string path = sceneRenaming("MedCartActionEventBody", "SomeCart");
	Hospital1LevelLogic* logic = build(path);
	ASSERT_NE(logic, nullptr);
	const std::string log = logSinceBuild();
	const std::string line = "Hospital1LevelLogic object MedCartActionEventBody";
	// Must stop the test here: with no match, npos + 1 wraps to 0 and the next search would start
	// over from the beginning, find nothing and pass.
	ASSERT_NE(log.find(line), std::string::npos);
	EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "one line";
	_frames.stepSeconds(2.0f);
	EXPECT_FALSE(logic->hasFallStarted());
}
} // namespace hospital1scripttest
