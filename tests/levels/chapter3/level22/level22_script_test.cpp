/*
 * Drives level 22's logic by calling its hooks and methods directly, so no recorded keys are
 * needed, and checks the island, catcher, portal and exit shake by their state numbers. Most tests
 * start from buildPastOpening, which leaves the opening's dialog closed; the loading test and the
 * saw test build the level bare. Time moves only when frames are stepped, so a check right after a
 * call sees what that call did at once. Waits add up within a test, which makes the order of steps
 * part of what is tested.
 */
#include "support/ScriptedLevelFixture.h"
#include "levels/SawSwingWatch.h"

#include "app/state/StateFileStorage.h"
#include "world/entities/EntityManager.h"

#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "levels/chapter3/level22/Level22Logic.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/moons/Catcher.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "view/camera/PerlinShakeAction.h"

#include <box2d/b2_prismatic_joint.h>

using namespace scriptedlevel;

namespace level22test
{
// A freshly loaded island already reports this state, so it stands for held up as well as for
// rising.
constexpr int kIslandMovingUp = 0;
constexpr int kIslandMovingDown = 1;
constexpr int kButtonOn = 2;
// A push of the button takes effect in this state and moves the catcher on to
// kCatcherOverloadLite; in kCatcherOff it does nothing.
constexpr int kCatcherWait = 1;
constexpr int kCatcherOff = 2;
constexpr int kCatcherOverloadLite = 4;

class Level22Script : public ScriptedLevelFixture<Level22Logic>
{
protected:
	// The first argument is one less than the level's number: 21 goes with level22.xml.
	Level22Script() : ScriptedLevelFixture(21, "level22.xml", "lvl22.json") {}

	/// Builds the level and plays the opening through its dialog.
	Level22Logic* buildPastOpening()
	{
		Level22Logic* logic = build();
		// ASSERT macros cannot be used in a function that returns a value, so a failed build is
		// passed on as null and each caller asserts on it.
		if (!logic)
			return nullptr;
		// Long enough for the dialog to come up; the loading test asserts that it shows after the
		// same wait.
		_frames.stepSeconds(4.0f);
		if (currentDialog(logic) == "HERO_RAGE_2")
			logic->closeDialog();
		// Control comes back some time after the dialog closes, not in the same call.
		_frames.stepSeconds(2.0f);
		return logic;
	}
};
} // namespace level22test

using namespace level22test;

TEST_F(Level22Script, TheLevelLoadsArmedAndTheOpeningGivesControlBackAfterItsDialog)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (const std::string& line : badLines())
		ADD_FAILURE() << line;
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(started("LEVEL_22_MUSIC"), 1);
	// Every saw runs on its platform, at the level's pace.
	std::vector<WorldObject*> platforms = _world->getWorldContent()->findObjectsByName("SawPlatform");
	ASSERT_EQ(platforms.size(), 2u);
	for (WorldObject* object : platforms)
	{
		SawMotors* saw = dynamic_cast<SawPlatform*>(object)->getMotors();
		ASSERT_NE(saw, nullptr);
		EXPECT_EQ(saw->getState(), 1);
		EXPECT_FLOAT_EQ(saw->getSlideSpeed(), 4.0f);
		// The slide speed is a magnitude while the joint's motor speed carries the direction: a
		// saw in state 1 drives at -4.
		EXPECT_FLOAT_EQ(saw->getSlideJoint()->GetMotorSpeed(), -4.0f);
	}
	// Both saws go by the name SawMotor, so this makes sure the platforms did not end up sharing
	// one.
	EXPECT_NE(dynamic_cast<SawPlatform*>(platforms[0])->getMotors(), dynamic_cast<SawPlatform*>(platforms[1])->getMotors());
	// The island is held up by the switched-off catcher; the button shows on.
	EXPECT_EQ(find<PrismaticMechanism>("IslandPrismatic")->getState(), kIslandMovingUp);
	EXPECT_EQ(find<Catcher>("Catcher")->getState(), kCatcherOff);
	EXPECT_EQ(find<ButtonCatcher>("ButtonCatcher")->getState(), kButtonOn);
	EXPECT_NE(dynamic_cast<OtherBroStandingEmptyStateController*>(logic->getOther()->getState()), nullptr);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(4.0f);
	EXPECT_EQ(currentDialog(logic), "HERO_RAGE_2");
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	logic->closeDialog();
	_frames.stepSeconds(2.0f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	EXPECT_TRUE(logic->hasCheckpointSave());
}

TEST_F(Level22Script, TheButtonBringsTheIslandDownOnlyWhileTheCatcherWaits)
{
	Level22Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* catcher = find<Catcher>("Catcher");
	auto* island = find<PrismaticMechanism>("IslandPrismatic");
	// Sounds are compared with this count, so one played during the opening does not matter.
	const int sounds = started("LEVEL_4_CLOUD_APPEAR");
	// Switched off, the catcher is not waiting: the push changes nothing.
	logic->onCatcherButtonPushed();
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	EXPECT_EQ(started("LEVEL_4_CLOUD_APPEAR"), sounds);
	// Only moving down is ruled out, since after six seconds of opening the island need not still
	// report moving up.
	EXPECT_NE(island->getState(), kIslandMovingDown);

	catcher->setWait();
	ASSERT_EQ(catcher->getState(), kCatcherWait);
	logic->onCatcherButtonPushed();
	EXPECT_EQ(catcher->getState(), kCatcherOverloadLite);
	EXPECT_EQ(started("LEVEL_4_CLOUD_APPEAR"), sounds + 1);
	// No frame has been stepped since the push: the island is turned round inside the call itself.
	EXPECT_EQ(island->getState(), kIslandMovingDown);
	// A later switch-off always lifts the island again.
	catcher->switchOff();
	EXPECT_EQ(island->getState(), kIslandMovingUp);
}

TEST_F(Level22Script, TheOtherJumpsIntoThePortalOnceWhenThePlayerComesNear)
{
	Level22Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	auto* event = find<EventBody>("OtherEvent");
	ASSERT_TRUE(event->enterHook);
	event->enterHook();
	// The first entry switches the trigger off. The second call below goes straight to the hook,
	// past that switch, and must still leave the Other in his leap.
	EXPECT_FALSE(event->isActive());
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal);
	// His jump's event turns the portal's swirl toward him.
	ASSERT_TRUE(logic->getOther()->onPortalJump);
	logic->getOther()->onPortalJump();
	event->enterHook();
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal);
}

TEST_F(Level22Script, ThePortalExitShakesHarderCollapsesExplodesAndCompletesTheLevel)
{
	Level22Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	Portal* portal = logic->getPortal();
	ASSERT_FALSE(portal->isInert());
	Player* player = find<Player>("Player");
	portal->onPlayerEnter();
	// A second touch while the exit runs starts nothing more.
	portal->onPlayerEnter();
	_frames.step(2);
	EXPECT_EQ(portal->getState(), 1);
	EXPECT_EQ(player->getStateType(), PlayerStateTypeId::InPortal);
	ASSERT_NE(logic->getExitShake(), nullptr);
	struct Stage
	{
		float after;
		float speed;
		float strength;
		int portalState;
	};
	// Each wait counts from the stage before, so the checks fall 0, 0.5, 1.0 and 3.1 seconds after
	// the first. Speed and strength rise at each one, and the portal has begun to collapse by the
	// last.
	const Stage stages[] = {{0.0f, 5.0f, 1.2f, 1}, {0.5f, 10.0f, 2.2f, 1}, {0.5f, 12.5f, 3.2f, 1}, {2.1f, 17.5f, 5.2f, 2}};
	for (const Stage& stage : stages)
	{
		_frames.stepSeconds(stage.after);
		SCOPED_TRACE(stage.speed);
		// The shake is fetched anew at every stage, so no pointer is held across stepped frames.
		ASSERT_NE(logic->getExitShake(), nullptr);
		EXPECT_FLOAT_EQ(logic->getExitShake()->getSpeed(), stage.speed);
		EXPECT_FLOAT_EQ(logic->getExitShake()->getStrength(), stage.strength);
		EXPECT_EQ(portal->getState(), stage.portalState);
	}
	// About 4.15 seconds in, the shake has ended while the portal is still collapsing. It has
	// exploded by 5.15, and the level completes only after that, by 7.45.
	_frames.stepSeconds(1.05f);
	EXPECT_EQ(logic->getExitShake(), nullptr);
	EXPECT_EQ(portal->getState(), 2);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(portal->getState(), 3);
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());
	_frames.stepSeconds(2.3f);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->getLevelInfo()->getName(), "level23");
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	_frames.runScene();
	_frames.step(2);
}

TEST_F(Level22Script, APlayerWhoDiesDuringTheExitDoesNotCompleteTheLevel)
{
	Level22Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	logic->getPortal()->onPlayerEnter();
	// The death has to come before the level completes; the exit test finds it still uncompleted
	// slightly later than this.
	_frames.stepSeconds(5.0f);
	Player* player = find<Player>("Player");
	player->setState(PlayerDeathStateController::create(PlayerDeathKind::Simple));
	_frames.stepSeconds(1.5f);
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());
}

TEST_F(Level22Script, AMissingIslandIsNamedOnceAndTheButtonStillWorks)
{
	// Renaming the island in the scene makes the lookup by its usual name fail while the rest
	// loads as before.
	Level22Logic* logic = build(sceneRenaming("IslandPrismatic", "IslandGone"));
	ASSERT_NE(logic, nullptr);
	const std::string log = logSinceBuild();
	size_t count = 0;
	const std::string line = "Level22Logic object IslandPrismatic";
	// The search resumes one character past each hit, so a repeated message would be counted
	// again.
	for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
		++count;
	EXPECT_EQ(count, 1u);
	find<Catcher>("Catcher")->setWait();
	logic->onCatcherButtonPushed();
	EXPECT_EQ(find<Catcher>("Catcher")->getState(), kCatcherOverloadLite);
}

TEST_F(Level22Script, AContinuePlaysTheOpeningAgainWithTheOtherStandingAndTheIslandUp)
{
	Level22Logic* logic = buildPastOpening();
	ASSERT_NE(logic, nullptr);
	// The Other is sent leaping before the save, so finding him standing afterwards shows that the
	// leap is not restored.
	find<EventBody>("OtherEvent")->enterHook();
	ASSERT_NE(logic->getStateStorage(), nullptr);
	logic->getStateStorage()->save();
	// The writes must be finished before the level is torn down and built again from what was
	// saved.
	logic->getStateStorage()->waitForWrites();

	logic->stopLevel();
	_frames.runScene();
	_frames.step(2);
	// The old scene and the entity manager both go before the second build, and every object is
	// looked up again after it, since earlier pointers belong to the old world.
	_scene->release();
	_scene = nullptr;
	EntityManager::destroyInstance();
	logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_NE(dynamic_cast<OtherBroStandingEmptyStateController*>(logic->getOther()->getState()), nullptr);
	EXPECT_EQ(find<PrismaticMechanism>("IslandPrismatic")->getState(), kIslandMovingUp);
	_frames.stepSeconds(4.0f);
	EXPECT_EQ(currentDialog(logic), "HERO_RAGE_2");
	// Removes the save so that it cannot carry over into a later test.
	_row->getLevelInfo()->deleteSaveFile();
}

// Left alone, both saws run their slides end to end: they turn only at an end, and never more
// than three times in a second.
TEST_F(Level22Script, UntouchedSawsRunTheirSlidesEndToEndWithoutJittering)
{
	// The opening need not be played: the saws already run when the level has loaded.
	ASSERT_NE(build(), nullptr);
	std::vector<SawMotors*> saws;
	for (WorldObject* object : _world->getWorldContent()->findObjectsByName("SawMotor"))
		if (auto* saw = dynamic_cast<SawMotors*>(object))
			saws.push_back(saw);
	// Objects of that name that are not SawMotors were passed over above, so this also catches a
	// saw of the wrong type.
	ASSERT_EQ(saws.size(), 2u);
	sawswing::expectRunEndToEnd(sawswing::watchSawsSwing(_frames, saws, 6.0f));
}
