/*
 * These tests call level 24's handlers directly and step the frames to follow its course: the
 * opening, the bell and gate, the forced knife blow, the ending and a continue. Delays are checked
 * by reading the state shortly before and shortly after they run out, so the step lengths matter.
 * The forced-blow test runs once for each skin it is given, and the continue test saves, tears the
 * level down and builds it again from the file.
 */
#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "world/entities/EntityManager.h"

#include "bosses/otherbro/OtherBro.h"
#include "creatures/spider/SpiderDamageInfo.h"
#include "levels/chapter3/level24/Level24Logic.h"
#include "media/video/VideoScene.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/Bell.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerSkinMode.h"
#include "player/PlayerStateTypeId.h"
#include "level/dialogs/DialogLayer.h"
#include "world/damage/DamageInfo.h"

using namespace scriptedlevel;

namespace level24test
{
// Used only to say what the gate must not be, so a gate still on its way open passes as well as
// one that has arrived.
constexpr int kLevel24GateClosing = 1;

class Level24Script : public ScriptedLevelFixture<Level24Logic>
{
protected:
	Level24Script() : ScriptedLevelFixture(23, "level24.xml", "lvl24.json") {}

	// A failed build comes back as null for the caller to assert. Control is back by 4.1 seconds,
	// so 4.5 is past the opening.
	Level24Logic* buildPastOpening()
	{
		Level24Logic* logic = build();
		if (logic)
			_frames.stepSeconds(4.5f);
		return logic;
	}
};
} // namespace level24test

using namespace level24test;

TEST_F(Level24Script, TheLevelLoadsWithTheKnifeAndGivesControlBackAfterTheOpening)
{
	Level24Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (const std::string& line : badLines())
		ADD_FAILURE() << line;
	EXPECT_EQ(started("LEVEL_22_MUSIC"), 1);
	EXPECT_EQ(find<Player>("Player")->getSkinMode(), PlayerSkinMode::DreamKnife);
	ASSERT_NE(logic->getEyeLockOpener(), nullptr);
	// With a single eye lock, one bite is enough to finish the opener.
	EXPECT_EQ(logic->getEyeLockOpener()->getEyeLocks().size(), 1u);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(4.1f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	EXPECT_TRUE(logic->hasCheckpointSave());
}

TEST_F(Level24Script, OnlyASpiderBiteOnTheBellOpensTheGate)
{
	Level24Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* gate = find<Gate>("SpiderGate");
	// The blow and the bite carry the same damage, 1, so only the type of the damage object can
	// make the difference.
	DamageInfo blow;
	blow.damage = 1.0f;
	logic->onSpiderBellHit(&blow);
	EXPECT_FALSE(logic->getEyeLockOpener()->isOpened()) << "the player's blow only calls the spiders";
	SpiderDamageInfo bite;
	bite.damage = 1.0f;
	logic->onSpiderBellHit(&bite);
	EXPECT_TRUE(logic->getEyeLockOpener()->isOpened());
	EXPECT_NE(gate->getState(), kLevel24GateClosing);
}

// Whatever the player holds, the encounter forces the knife's strong blow: its ground hit is the
// only way on, and input is off from the meeting to the end of the level.
class Level24ForcedBlow : public Level24Script, public ::testing::WithParamInterface<int>
{
};

TEST_P(Level24ForcedBlow, TheEncounterForcesTheKnifesStrongBlowWhateverTheWeapon)
{
	Level24Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	// Replaces the knife skin the level loads with, before the meeting starts, so the forced blow
	// has to work from each of the skins.
	player->setSkinMode(GetParam());
	find<EventBody>("OtherEvent")->enterHook();
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	// Reads at 2.4 and 2.6 seconds after the meeting: the blow must not have begun at the first
	// and must be running at the second.
	_frames.stepSeconds(2.4f);
	EXPECT_NE(player->getStateType(), PlayerStateTypeId::KnifeStrongAttack);
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::KnifeStrongAttack);
	// Its blow strikes the Other down.
	player->hooks[Player::onKnifeStrongGroundHit]();
	// No frame passes after the hook is called, so the slow motion must start within it.
	EXPECT_TRUE(logic->isSlowMotionRunning());
	EXPECT_FALSE(logic->isPlayerControlEnabled());
}

INSTANTIATE_TEST_SUITE_P(BySkin, Level24ForcedBlow,
                         ::testing::Values(PlayerSkinMode::DreamKnife, PlayerSkinMode::DreamShovel, PlayerSkinMode::Dream));

TEST_F(Level24Script, TheEndingWaitsTwoSecondsAndTheDialogThenSixSecondsToTheVision)
{
	Level24Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	// Starts the ending without the fight, so the two seconds count from this call; the reads fall
	// at 1.9 and 2.1.
	logic->startEnding();
	_frames.stepSeconds(1.9f);
	EXPECT_EQ(currentDialog(logic), "");
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(currentDialog(logic), "OTHER_EXCUSE");
	// However long the dialog stays open, the vision waits for it.
	_frames.stepSeconds(10.0f);
	// A video scene is already there before the vision, so its mere presence proves nothing and
	// the video's id is compared instead.
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_NE(logic->getVideoScene()->getVideoId(), 2);
	logic->closeDialog();
	// The act ends once the dialog has played its closing out.
	int frames = 0;
	// The six seconds run from the moment the dialog layer is idle, not from the call that closes
	// it. The limit of 120 frames keeps a dialog that never goes idle from hanging the test.
	while (!logic->getDialogLayer()->isIdle() && frames++ < 120)
		_frames.step(1);
	_frames.stepSeconds(5.9f);
	EXPECT_NE(logic->getVideoScene()->getVideoId(), 2);
	_frames.stepSeconds(0.2f);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), 2);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 1);
	_frames.runScene();
	_frames.step(2);
}

TEST_F(Level24Script, AContinueKeepsTheGateTheSpidersOpenedAndItsOpenerDone)
{
	Level24Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	SpiderDamageInfo bite;
	logic->onSpiderBellHit(&bite);
	// Gives the opened gate time to move before its state is saved.
	_frames.stepSeconds(3.0f);
	ASSERT_NE(logic->getStateStorage(), nullptr);
	logic->getStateStorage()->save();
	// The second build reads this file, so the write has to be over first.
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file, as a continue starts it.
	logic->stopLevel();
	_frames.runScene();
	_frames.step(2);
	_scene->release();
	_scene = nullptr;
	// The shared entity manager is dropped once the old scene is released, so the new level starts
	// with its own.
	EntityManager::destroyInstance();
	logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_NE(find<Gate>("SpiderGate")->getState(), kLevel24GateClosing) << "the opened gate stays open";
	EXPECT_TRUE(logic->getEyeLockOpener()->isOpened());
	// The opening plays again and saves again.
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(4.5f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	// Deleted so that later tests build the level fresh.
	_row->getLevelInfo()->deleteSaveFile();
}
