#include "../LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllerKeyEventListener.h"
#include "objects/triggers/DialogEventBody.h"
#include "support/FrameStepper.h"
#include "ui/UiTestSupport.h"
#include "ui/dialogs/DialogLayer.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

using namespace leveltest;

namespace
{
constexpr float kStep = 1.0f / 60.0f;

struct InputProbe final : ControllerKeyEventListener
{
	bool onKeyEvent(ControllerKeyEvent*) override { return false; }
};

struct DialogSequenceTest : ::testing::Test
{
	FrameStepper frames{kStep};
	TestLevel level;
	TestLevelLogic* logic = nullptr;
	InputProbe input;

	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		writeFixture("dialogs/en/fixture_sequence.xml",
			"<d><dialog><name>BLOCK</name><items><text charTime=\"0.01\">Stop.</text></items></dialog></d>");
	}

	void SetUp() override
	{
		EntityManager::destroyInstance();
		GameSettings::getInstance()->setLanguage(LanguageEn);
		frames.runScene();
		level.content->setDialogFileName("fixture_sequence.xml");
		level.content->loadDialogResources();
		level.content->loadResources();
		logic = level.makeLogic();
		logic->createDialogLayer();
		logic->setControllerListener(&input);
	}

	void TearDown() override
	{
		logic->setControllerListener(nullptr);
		logic->release();
		EntityManager::destroyInstance();
	}

	/// One frame of the layer and one fixed step of the level's acts.
	void step(int count = 1)
	{
		for (int i = 0; i < count; ++i)
		{
			logic->getDialogLayer()->update(kStep);
			logic->updateLogicHandlers(kStep);
		}
	}
};

TEST_F(DialogSequenceTest, BlockDialogHoldsInputUntilItClosesAndRunsAfterOnce)
{
	DialogLayer* layer = logic->getDialogLayer();
	ASSERT_NE(layer, nullptr);
	int afterRuns = 0;
	logic->runDialogSequence("BLOCK", [&] { ++afterRuns; });
	EXPECT_FALSE(input.isEnabled());
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	EXPECT_EQ(layer->getQueueSize(), 1u);

	step(90);
	EXPECT_TRUE(layer->isElementActive());
	EXPECT_FALSE(input.isEnabled());
	layer->onContinue();
	EXPECT_FALSE(input.isEnabled());
	EXPECT_EQ(afterRuns, 0);

	step(60);
	EXPECT_TRUE(layer->isIdle());
	EXPECT_TRUE(input.isEnabled());
	EXPECT_EQ(afterRuns, 1);
	EXPECT_TRUE(logic->getRunningHandlers().empty());
	step(60);
	EXPECT_EQ(afterRuns, 1);
}

TEST_F(DialogSequenceTest, MissingDialogGivesInputBackAtOnce)
{
	int afterRuns = 0;
	logic->runDialogSequence("NO_SUCH_DIALOG", [&] { ++afterRuns; });
	EXPECT_TRUE(input.isEnabled());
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
	EXPECT_TRUE(logic->playDialogEvent("BLOCK", LevelLogic::DialogEventDefault));
	EXPECT_EQ(layer->getQueueSize(), 0u);

	EXPECT_TRUE(logic->playDialogEvent("BLOCK", LevelLogic::DialogEventFree));
	EXPECT_EQ(layer->getQueueSize(), 1u);
	EXPECT_TRUE(input.isEnabled());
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
	EXPECT_FALSE(input.isEnabled());
}
TEST_F(DialogSequenceTest, DialogEventBodiesAreWiredToTheLevel)
{
	// A zone without scene properties: no dialog id, "Block", "Once", "WaitForEnd".
	auto* zone = level.add(new DialogEventBody());
	logic->setupDialogEventBodies();
	ASSERT_TRUE(zone->playHook);
	ASSERT_TRUE(zone->contactEndHook);

	zone->onPlayerContactBegin();
	// The level has no such dialog: nothing shows, input comes back, the zone counts it played.
	EXPECT_TRUE(zone->isDialogPlayed());
	EXPECT_TRUE(input.isEnabled());
	EXPECT_EQ(logic->getDialogLayer()->getQueueSize(), 0u);
	zone->onPlayerContactEnd();
	EXPECT_TRUE(logic->getDialogLayer()->isIdle());
}
} // namespace
