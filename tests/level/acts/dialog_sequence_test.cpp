/*
 * Plays dialogs through the level logic and checks that a blocking one takes control from the
 * player and hands it back once it has closed. Each test starts a dialog or a dialog event, then
 * advances the dialog layer and the logic's handlers by hand with step(). What it observes is the
 * layer's queue and phase, the default listener's mode and the list of running handlers. The last
 * test also feeds key events to the listener to see what it remembers while control is off.
 */
#include "../LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControlAction.h"
#include "input/ControllerManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/states/CustomStateController.h"
#include "objects/triggers/DialogEventBody.h"
#include "support/FrameStepper.h"
#include "ui/UiTestSupport.h"
#include "level/dialogs/DialogLayer.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace leveltest;

namespace
{
constexpr float kDialogSequenceStep = 1.0f / 60.0f;

struct DialogSequenceTest : ::testing::Test
{
	FrameStepper frames{kDialogSequenceStep};
	TestLevel level;
	// Released in TearDown, ahead of the level member, whose world and info it was given.
	TestLevelLogic* logic = nullptr;
	DefaultControllerListener* input = nullptr;

	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		// Written once for the suite, under the folder of the language that SetUp selects. "Stop."
		// has 5 letters at 0.01 s, so typing takes about 0.05 s.
		writeFixture("dialogs/en/fixture_sequence.xml",
			"<d><dialog><name>BLOCK</name><items><text charTime=\"0.01\">Stop.</text></items></dialog></d>");
	}

	void SetUp() override
	{
		EntityManager::destroyInstance();
		GameSettings::getInstance()->setLanguage(LanguageEn);
		frames.runScene();
		// The file name has to be set before the dialog resources are loaded, and the loading
		// comes before the logic looks up dialogs.
		level.content->setDialogFileName("fixture_sequence.xml");
		level.content->loadDialogResources();
		level.content->loadResources();
		logic = level.makeLogic();
		logic->createDialogLayer();
		logic->createDefaultControllerListener();
		input = logic->getDefaultControllerListener();
		logic->setControllerListener(input);
	}

	void TearDown() override
	{
		// The listener was created by the logic, so it is detached while the logic still exists.
		logic->setControllerListener(nullptr);
		logic->release();
		EntityManager::destroyInstance();
	}

	/// Whether the default listener turns the held keys into player commands.
	bool controlOn() const { return input->mode == 1; }

	/// One frame of the layer and one fixed step of the level's acts.
	void step(int count = 1)
	{
		for (int i = 0; i < count; ++i)
		{
			logic->getDialogLayer()->update(kDialogSequenceStep);
			logic->updateLogicHandlers(kDialogSequenceStep);
		}
	}
};

TEST_F(DialogSequenceTest, BlockDialogHoldsInputUntilItClosesAndRunsAfterOnce)
{
	DialogLayer* layer = logic->getDialogLayer();
	ASSERT_NE(layer, nullptr);
	int afterRuns = 0;
	logic->runDialogSequence("BLOCK", [&] { ++afterRuns; });
	EXPECT_FALSE(controlOn());
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	EXPECT_EQ(layer->getQueueSize(), 1u);

	// 90 steps are 1.5 s: half a second for the bars, half a second for the fade and 0.05 s of
	// typing all fit, so the line is up and waiting.
	step(90);
	EXPECT_TRUE(layer->isElementActive());
	EXPECT_FALSE(controlOn());
	layer->onContinue();
	// Continuing past the last line only starts the closing; control stays off and the callback
	// waits until the bars are out.
	EXPECT_FALSE(controlOn());
	EXPECT_EQ(afterRuns, 0);

	step(60);
	EXPECT_TRUE(layer->isIdle());
	EXPECT_TRUE(controlOn());
	EXPECT_EQ(afterRuns, 1);
	EXPECT_TRUE(logic->getRunningHandlers().empty());
	// Another second passes to show that the finished sequence does not call back again.
	step(60);
	EXPECT_EQ(afterRuns, 1);
}

TEST_F(DialogSequenceTest, MissingDialogGivesInputBackAtOnce)
{
	int afterRuns = 0;
	logic->runDialogSequence("NO_SUCH_DIALOG", [&] { ++afterRuns; });
	// Checked without any step, so both the return of control and the callback happen inside the
	// call.
	EXPECT_TRUE(controlOn());
	EXPECT_EQ(afterRuns, 1);
	EXPECT_TRUE(logic->getDialogLayer()->isIdle());
	EXPECT_FALSE(logic->getDialogLayer()->isVisible());
	EXPECT_TRUE(logic->getRunningHandlers().empty());

	// The same goes for a dialog event body naming a missing dialog.
	EXPECT_TRUE(logic->playDialogEvent("NO_SUCH_DIALOG", LevelLogic::DialogEventFree));
	EXPECT_TRUE(logic->getRunningHandlers().empty());
}

TEST_F(DialogSequenceTest, DialogEventBodiesShowByTheirControlKind)
{
	DialogLayer* layer = logic->getDialogLayer();
	// The call reports true although this kind queues nothing, so the result does not tell whether
	// a dialog shows.
	EXPECT_TRUE(logic->playDialogEvent("BLOCK", LevelLogic::DialogEventDefault));
	EXPECT_EQ(layer->getQueueSize(), 0u);

	EXPECT_TRUE(logic->playDialogEvent("BLOCK", LevelLogic::DialogEventFree));
	EXPECT_EQ(layer->getQueueSize(), 1u);
	EXPECT_TRUE(controlOn());
	step(90);
	// Leaving an "End" body closes the dialog on screen; "WaitForEnd" lets it run.
	logic->endDialogEvent(0);
	EXPECT_TRUE(layer->isElementActive());
	logic->endDialogEvent(1);
	EXPECT_TRUE(layer->isClosing());
	step(60);
	EXPECT_TRUE(layer->isIdle());
	EXPECT_TRUE(logic->getRunningHandlers().empty());

	EXPECT_TRUE(logic->playDialogEvent("BLOCK", LevelLogic::DialogEventBlock));
	EXPECT_FALSE(controlOn());
}
TEST_F(DialogSequenceTest, DialogEventBodiesAreWiredToTheLevel)
{
	// A zone without scene properties: no dialog id, "Block", "Once", "WaitForEnd".
	auto* zone = level.add(new DialogEventBody());
	// The zone has to be in the content by now to receive its hooks.
	logic->setupDialogEventBodies();
	ASSERT_TRUE(zone->playHook);
	ASSERT_TRUE(zone->contactEndHook);

	zone->onPlayerContactBegin();
	// The level has no such dialog: nothing shows, input comes back, the zone counts it played.
	EXPECT_TRUE(zone->isDialogPlayed());
	EXPECT_TRUE(controlOn());
	EXPECT_EQ(logic->getDialogLayer()->getQueueSize(), 0u);
	zone->onPlayerContactEnd();
	EXPECT_TRUE(logic->getDialogLayer()->isIdle());
}

TEST_F(DialogSequenceTest, KeyLetGoDuringADialogStopsThePlayerAfterwards)
{
	// The player's state writes down the move commands it gets.
	Player player;
	std::vector<int> commands;
	auto* state = new CustomStateController();
	// Only the id is stored, so nothing holds on to the command after the call.
	state->onCommand = [&commands](PlayerStateCommand* command) { commands.push_back(command->getId()); };
	player.setState(state);
	input->setPlayer(&player);
	// This setting outlives the test, so the last line sets another scheme for those that follow.
	setKeyboardControlScheme(0);
	// Events reach the listener the way the device managers deliver them.
	ControllerManager keyboard;
	keyboard.addListener(input);
	auto send = [&keyboard](int keyState) {
		ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, GK_D, keyState, 1.0f);
		keyboard.dispatchEvent(&event);
	};

	send(KEY_STATE_HELD);
	input->fixedUpdate(kDialogSequenceStep);
	EXPECT_EQ(commands, (std::vector<int>{PlayerCommandId::MoveRight}));

	logic->runDialogSequence("BLOCK", nullptr);
	EXPECT_FALSE(controlOn());
	// Emptied so that the later checks see only what arrives after the dialog took control.
	commands.clear();
	step(30);
	// The listener must take note of this release even though it may not send commands now;
	// otherwise the player would go on walking after the dialog.
	send(KEY_STATE_RELEASED);
	input->fixedUpdate(kDialogSequenceStep);
	EXPECT_TRUE(commands.empty()) << "no commands while the dialog holds the input";

	step(90);
	logic->getDialogLayer()->onContinue();
	step(60);
	ASSERT_TRUE(controlOn());
	input->fixedUpdate(kDialogSequenceStep);
	EXPECT_EQ(commands, (std::vector<int>{PlayerCommandId::StopMoveRight})) << "the release was seen";
	// The player and the keyboard manager are locals that end before TearDown releases the logic,
	// so the listener is unlinked from both here.
	input->setPlayer(nullptr);
	keyboard.removeListener(input);
	setKeyboardControlScheme(1);
}
} // namespace
