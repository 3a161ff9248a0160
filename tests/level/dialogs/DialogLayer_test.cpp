/*
 * Exercises the dialog layer in a running scene, with dialogs read from an XML fixture and time
 * moved on in frames of 1/60 s. Tests queue a dialog with showDialog, wait for a phase with
 * stepUntil, and compare text, opacity, callbacks and the player's jump lock. The phases follow
 * one another as bars in, line fading in, line active, then the next line or closing, and at last
 * idle. The layer shows lines that belong to the resources manager, so the order in which the two
 * go away matters. The last tests cover the waiting key element by itself and DialogAct on top of
 * the layer.
 */
#include "support/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/KeyboardManager.h"
#include "input/MouseManager.h"
#include "level/dialogs/DialogAct.h"
#include "player/Player.h"
#include "support/FrameStepper.h"
#include "level/dialogs/DialogLayer.h"
#include "level/dialogs/DialogLayerElement.h"
#include "level/dialogs/DialogLayerLabelElement.h"
#include "level/dialogs/DialogLayerListener.h"
#include "level/dialogs/DialogLayerWaitingKeyElement.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemWaitingKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr float kDt = 1.0f / 60.0f;

// Counts the listener's notification, which arrives when the bars are out again, half a second
// after dialogFinishedCallback has fired at the start of closing.
struct CountingListener final : DialogLayerListener
{
	void onDialogFinished(DialogLayer*) override { ++finished; }
	int finished = 0;
};

class DialogLayerTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		// The char times give the lengths the tests measure: "Hello" types for 0.5 s, "Bye!" and
		// "Wait" for 0.4 s.
		writeFixture("dialogs/en/fixture_layer.xml", R"(<dialogs>
			<dialog><name>TWO</name><items>
				<text speaker="other" charTime="0.1">Hello</text>
				<text speaker="player" charTime="0.1">Bye!</text>
			</items></dialog>
			<dialog><name>STUCK</name><items><text keyboard_skip="false" charTime="0.1">Wait</text></items></dialog>
			<dialog><name>EMPTY_SWITCH</name><items><switch id="Control"/></items></dialog>
			<dialog><name>CONTROL</name><items><switch id="Control">
				<switchitem value="Keyboard"><text>Press E</text></switchitem>
				<switchitem value="Gamepad"><text>Press X</text><delay>1</delay></switchitem>
			</switch></items></dialog>
			<dialog><name>UNKNOWN_SWITCH</name><items><switch id="Weather">
				<switchitem value="Rain"><text>Rain</text></switchitem>
				<switchitem value="Sun"><text>Sun</text></switchitem>
			</switch></items></dialog>
			<dialog><name>KEY</name><items><text>Press Enter</text><waiting_key><k>ENTER</k></waiting_key></items></dialog>
		</dialogs>)");
	}

	void SetUp() override
	{
		GameSettings::getInstance()->setLanguage(LanguageEn);
		// Set anew for each test, because the switch test leaves another controller type behind.
		GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_KEYBOARD);
		scene = frames.runScene();
		dialogs = std::make_unique<DialogResourcesManager>("fixture_layer.xml");
		dialogs->loadDialogResources();
		dialogs->loadItemResources();
		layer = new DialogLayer();
		ASSERT_TRUE(layer->init());
		scene->addChild(layer);
		frames.step();
	}

	void TearDown() override
	{
		// The pointer is null when a test has already let go of the layer. Otherwise the layer
		// leaves the scene while the dialogs still exist, since members are destroyed after
		// TearDown.
		if (layer)
			layer->removeFromParent();
		frames.step();
	}

	/// Frames until the condition holds (at most limit); the seconds they took.
	template <typename F>
	float stepUntil(F&& done, int limit = 600)
	{
		// The condition is asked before the first frame, so one that already holds gives 0.
		// Reaching the limit is not reported: 600 frames simply return 10 s, and a caller that
		// depends on the condition has to check it again.
		int count = 0;
		while (!done() && count < limit)
		{
			frames.step();
			++count;
		}
		return count * kDt;
	}

	// The cast is unchecked, so the index must name a text item of an existing dialog.
	ResourceItemText* text(const std::string& dialog, int index)
	{
		return static_cast<ResourceItemText*>(dialogs->getDialog(dialog)->getItem(index));
	}

	FrameStepper frames{kDt};
	engine::Scene* scene = nullptr;
	std::unique_ptr<DialogResourcesManager> dialogs;
	DialogLayer* layer = nullptr;
};

TEST_F(DialogLayerTest, TimelineTypesEachLineAndOnePressMovesOn)
{
	CountingListener listener;
	std::vector<std::string> calls;
	layer->dialogStartedCallback = [&](DialogResource* d) { calls.push_back("started " + d->getName()); };
	layer->dialogFinishedCallback = [&](DialogResource* d) { calls.push_back("finished " + d->getName()); };
	Player player;
	// Handed over before the dialog is shown, because showDialog takes the jump lock at once.
	layer->setPlayer(&player);

	layer->showDialog(dialogs->getDialog("TWO"), &listener);
	EXPECT_TRUE(player.jumpLock);
	EXPECT_TRUE(layer->isVisible());

	// Bars in over half a second.
	const float barsIn = stepUntil([&] { return layer->areFramesShown(); });
	// The tolerance is 2.5 frames, about 0.042 s, so anything from 28 to 32 frames passes for half
	// a second.
	EXPECT_NEAR(barsIn, 0.5f, 2.5f * kDt);
	// The bars move in by equal amounts from opposite edges, so their heights add up to the
	// window's: in a window 600 high, 540 and 60 would fit.
	EXPECT_FLOAT_EQ(layer->getTopBar()->getPosition().y + layer->getBottomBar()->getPosition().y,
		engine::Director::getInstance()->getWinSize().height);
	frames.step();
	EXPECT_EQ(calls, std::vector<std::string>{"started TWO"});

	// The first line fades in over half a second with the other speaker's badge.
	engine::Node* first = text("TWO", 0)->getNode();
	ASSERT_NE(first, nullptr);
	// A press before the line is up is lost, not kept for later.
	frames.step();
	layer->onContinue();
	const float fadeIn = stepUntil([&] { return layer->isElementActive(); });
	EXPECT_NEAR(fadeIn, 0.5f, 2.5f * kDt);
	EXPECT_EQ(first->getOpacity(), 255);
	EXPECT_EQ(layer->getSpeakerSprite(DialogSpeakerOther)->getOpacity(), 255);
	EXPECT_EQ(layer->getSpeakerSprite(DialogSpeakerPlayer)->getOpacity(), 0);

	// Typed letter by letter: "Hello" is 5 bytes at 0.1 s each.
	auto* label = static_cast<DialogLayerLabelElement*>(layer->getCurrentElement());
	// At 0.1 s a byte, 0.25 s covers two whole bytes; the third is due at 0.3 s.
	frames.stepSeconds(0.25f);
	EXPECT_EQ(label->getTypedBytes(), 2u);
	EXPECT_EQ(static_cast<engine::Label*>(first)->getString(), "He");
	// The quarter second already spent is added back, so the sum is the time for the whole line.
	const float reading = 0.25f + stepUntil([&] { return label->isFinished(); });
	EXPECT_NEAR(reading, 0.5f, 2.5f * kDt);
	EXPECT_EQ(static_cast<engine::Label*>(first)->getString(), "Hello");
	// A read line waits for the continue key.
	frames.stepSeconds(2.0f);
	EXPECT_TRUE(layer->isElementActive());
	layer->onContinue();
	EXPECT_FALSE(layer->isElementActive());
	// Presses while the lines change over are lost too: the second line still shows.
	frames.step();
	layer->onContinue();
	// This is shorter than the changeover between two lines, so the press after it still comes too
	// early and must not skip the second line.
	frames.stepSeconds(0.6f);
	layer->onContinue();

	// The second line: a press while it is still typed moves on at once and closes.
	ASSERT_TRUE(stepUntil([&] { return layer->isElementActive(); }) < 1.0f);
	auto* second = static_cast<DialogLayerLabelElement*>(layer->getCurrentElement());
	ASSERT_NE(second, label);
	EXPECT_TRUE(second->isTyping());
	// The line has only just become active, so not all 4 bytes of "Bye!" can be typed yet.
	EXPECT_LT(second->getTypedBytes(), 4u);
	EXPECT_EQ(calls.size(), 1u);
	layer->onContinue();
	EXPECT_TRUE(layer->isClosing());
	// The callback comes as soon as closing starts, while the listener and the jump lock wait for
	// the bars to leave.
	EXPECT_EQ(calls.back(), "finished TWO");
	EXPECT_EQ(listener.finished, 0);

	const float barsOut = stepUntil([&] { return layer->isIdle(); });
	EXPECT_NEAR(barsOut, 0.5f, 2.5f * kDt);
	EXPECT_EQ(listener.finished, 1);
	EXPECT_FALSE(player.jumpLock);
	EXPECT_FALSE(layer->isVisible());
	EXPECT_EQ(calls.size(), 2u);
	// The player is a local and ends before the layer does, so the layer must forget it first.
	layer->setPlayer(nullptr);
}

// At exit the layer can be the last to go, after the dialogs it was showing: its end must not
// touch them (under the sanitizers a read of the freed lines fails here).
TEST_F(DialogLayerTest, LayerThatOutlivesItsDialogsEndsWithoutReadingThem)
{
	layer->showDialog(dialogs->getDialog("TWO"), nullptr);
	stepUntil([&] { return layer->isElementActive(); });
	ASSERT_TRUE(layer->isElementActive());
	// The extra reference keeps the layer alive after it leaves the scene, so that the dialogs can
	// be destroyed before it.
	layer->retain();
	layer->removeFromParent();
	dialogs.reset();
	layer->release();
	// Tells TearDown that there is nothing left to remove.
	layer = nullptr;
}

TEST_F(DialogLayerTest, MissingAndEmptyDialogsEndAtOnce)
{
	Player player;
	layer->setPlayer(&player);
	layer->showDialog(nullptr, nullptr);
	// A null dialog is turned away before anything is queued or locked.
	EXPECT_FALSE(player.jumpLock);
	EXPECT_FALSE(layer->isVisible());
	EXPECT_EQ(layer->getQueueSize(), 0u);

	// A switch with no branch gives no elements: both notifications, no bars, no lock left.
	CountingListener listener;
	int finishedCallbacks = 0;
	layer->dialogFinishedCallback = [&](DialogResource*) { ++finishedCallbacks; };
	layer->showDialog(dialogs->getDialog("EMPTY_SWITCH"), &listener);
	// Both notifications must arrive within two frames, far less than the half second that bars
	// would need.
	frames.step(2);
	EXPECT_EQ(listener.finished, 1);
	EXPECT_EQ(finishedCallbacks, 1);
	EXPECT_TRUE(layer->isIdle());
	EXPECT_FALSE(player.jumpLock);
	layer->setPlayer(nullptr);
}

TEST_F(DialogLayerTest, UnskippableLineEndsOnlyByClosing)
{
	CountingListener listener;
	int finishedCallbacks = 0;
	layer->dialogFinishedCallback = [&](DialogResource*) { ++finishedCallbacks; };
	layer->showDialog(dialogs->getDialog("STUCK"), &listener);
	stepUntil([&] { return layer->isElementActive(); });
	// Typing "Wait" takes 0.4 s, so after 3 s the line is complete and only its keyboard_skip
	// setting can hold back the presses.
	frames.stepSeconds(3.0f);
	layer->onContinue();
	layer->onContinue();
	EXPECT_TRUE(layer->isElementActive());

	layer->closeDialog();
	// Closing again while already closing must not notify a second time, hence the counts of one
	// below.
	layer->closeDialog();
	stepUntil([&] { return layer->isIdle(); });
	EXPECT_EQ(finishedCallbacks, 1);
	EXPECT_EQ(listener.finished, 1);
	// The shared label keeps its whole text for the next time.
	EXPECT_EQ(text("STUCK", 0)->label->getString(), "Wait");
}

TEST_F(DialogLayerTest, ControlSwitchFollowsTheDeviceWhenQueued)
{
	struct Case
	{
		int controller;
		const char* dialog;
		std::string firstText;
		size_t elements;
	};
	// The "Control" switch picks its branch by device: the keyboard gives "Press E", the SDL
	// controller "Press X". A switch with an id like "Weather" falls to its first branch, "Rain".
	const Case cases[] = {
		{CONTROLLER_TYPE_KEYBOARD, "CONTROL", "Press E", 1},
		{CONTROLLER_TYPE_SDL, "CONTROL", "Press X", 2},
		{CONTROLLER_TYPE_STEAM, "UNKNOWN_SWITCH", "Rain", 1},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.controller);
		// Set before showDialog, so that the dialog is queued under this device.
		GameSettings::getInstance()->setControllerType(c.controller);
		layer->showDialog(dialogs->getDialog(c.dialog), nullptr);
		stepUntil([&] { return layer->isElementActive(); });
		// The cast holds because the first element in each case is a text.
		auto* element = static_cast<DialogLayerLabelElement*>(layer->getCurrentElement());
		ASSERT_NE(element, nullptr);
		EXPECT_EQ(element->getText()->text, c.firstText);
		// Closing early spares the wait for the remaining elements and gives the next case an idle
		// layer.
		layer->closeDialog();
		stepUntil([&] { return layer->isIdle(); });
	}
}

TEST_F(DialogLayerTest, WaitingKeyIgnoresReleasesAndOtherKeys)
{
	auto* item = static_cast<ResourceItemWaitingKey*>(dialogs->getDialog("KEY")->getItem(1));
	DialogLayerWaitingKeyElement element(item);
	// The continue key cannot pass this element; only its own key ends it.
	EXPECT_FALSE(element.canContinue());
	element.start();
	ControllerKeyEvent release(CONTROLLER_TYPE_KEYBOARD, GK_ENTER, KEY_STATE_RELEASED, 0.0f);
	ControllerKeyEvent other(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED, 1.0f);
	ControllerKeyEvent enter(CONTROLLER_TYPE_KEYBOARD, GK_ENTER, KEY_STATE_PRESSED, 1.0f);
	EXPECT_FALSE(element.onKeyEvent(&release));
	EXPECT_FALSE(element.onKeyEvent(&other));
	EXPECT_FALSE(element.isFinished());
	// The result is false even for the right key, so the outcome has to be read from isFinished.
	EXPECT_FALSE(element.onKeyEvent(&enter));
	EXPECT_TRUE(element.isFinished());
	// Starting again does not undo a key press that was already seen.
	element.start();
	EXPECT_TRUE(element.isFinished());
}

TEST_F(DialogLayerTest, DialogActGivesItsCallbacksBackAndSurvivesAMissingDialog)
{
	// Other tests of this program may have left the front in place (it lives for the program).
	std::unique_ptr<ControllersManager> ownControllers;
	// The owner is declared ahead of the acts and so outlives them, which they need in order to
	// give their callbacks back.
	ControllersManager* controllers = ControllersManager::getInstance();
	if (controllers == nullptr)
	{
		ownControllers = std::make_unique<ControllersManager>();
		controllers = ownControllers.get();
	}

	// Without a dialog: finished inside begin, nothing left registered.
	{
		DialogAct act(layer, nullptr);
		int finished = 0;
		act.onFinished = [&] { ++finished; };
		act.start();
		// The key callback is taken in start, so it exists even when begin then finds no dialog.
		EXPECT_NE(act.getKeyCallbackId(), -1);
		act.begin();
		EXPECT_EQ(finished, 1);
		EXPECT_EQ(act.getState(), ActState::Finished);
		EXPECT_EQ(act.getKeyCallbackId(), -1);
		EXPECT_EQ(act.getMouseCallbackId(), -1);
		EXPECT_TRUE(layer->isIdle());
	}

	// With one: Space and the left button move it on; the end gives both callbacks back, once.
	DialogAct act(layer, dialogs->getDialog("TWO"));
	int finished = 0;
	act.onFinished = [&] { ++finished; };
	act.start();
	act.begin();
	// A press made before the line is up would be lost, so each one waits for an active line.
	stepUntil([&] { return layer->isElementActive(); });
	ControllerKeyEvent space(CONTROLLER_TYPE_KEYBOARD, GK_SPACE, KEY_STATE_PRESSED, 1.0f);
	ControllerKeyEvent click(CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_PRESSED, 1.0f);
	// Sent through the device manager, so the press reaches the layer by way of the callback the
	// act registered.
	controllers->getKeyboardManager()->dispatchEvent(&space);
	EXPECT_FALSE(layer->isElementActive()) << "Space moves on to the next line";
	stepUntil([&] { return layer->isElementActive(); });
	controllers->getMouseManager()->dispatchEvent(&click);
	EXPECT_TRUE(layer->isClosing()) << "the left button moves past the last line";
	stepUntil([&] { return layer->isIdle(); });
	EXPECT_EQ(finished, 1);
	EXPECT_EQ(act.getKeyCallbackId(), -1);
	EXPECT_EQ(act.getMouseCallbackId(), -1);
	// A repeated notification must leave the act as it is: it has finished once and does not
	// report again.
	act.onDialogFinished(layer);
	EXPECT_EQ(finished, 1);

	// An act that goes away while its dialog is still queued is not called back.
	auto* early = new DialogAct(layer, dialogs->getDialog("TWO"));
	early->start();
	early->begin();
	// The dialog is queued with this act as its listener, so the destructor has to withdraw it;
	// otherwise the end of the dialog would call a deleted object.
	delete early;
	frames.step(2);
	layer->closeDialog();
	// One second is ample for the bars, so the layer passes the moment at which it would notify a
	// listener.
	frames.stepSeconds(1.0f);
	EXPECT_TRUE(layer->isIdle());
}
} // namespace
