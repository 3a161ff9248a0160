/*
 * Drives the confirm message, the credits view and the statistics view with key events and stepped
 * frames, then checks what their getters report. Each view hangs on one 1280 by 720 layer that
 * SetUp puts into a running scene. Time runs on two separate tracks: press moves the menu clock
 * and sends a key without drawing a frame, while the stepper runs the frames that fades and
 * scrolls need. A test that expects a fade to be over must therefore step frames after its key.
 */
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "support/UiTestSupport.h"
#include "ui/credits/AuthorsView.h"
#include "ui/menu/ConfirmMessage.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/MenuTestSupport.h"
#include "content/statistics/GameStatistics.h"
#include "text/AuthorsPageResource.h"
#include "ui/statistics/StatisticsRow.h"
#include "ui/statistics/StatisticsView.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemStyledText.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/// A question: a title and lines, the lines' items in the given kinds (true: a text line).
DialogResource* question(const std::vector<bool>& lines)
{
	// The title is item 0, so the lines start at item 1 and labels[0] is the title in the tests.
	// The caller owns the returned dialog; the tests hold it in a unique_ptr.
	std::vector<ResourceItem*> items;
	auto* title = new ResourceItemStyledText();
	title->caption = "Title";
	title->font = "Lumberjack.otf";
	title->fontSize = 30.0f;
	items.push_back(title);
	for (size_t i = 0; i < lines.size(); ++i)
	{
		if (lines[i])
		{
			auto* text = new ResourceItemText();
			text->text = "Line " + std::to_string(i + 1);
			items.push_back(text);
		}
		else
		{
			auto* other = new ResourceItemStyledText();
			other->caption = "not a line";
			items.push_back(other);
		}
	}
	return new DialogResource("QUESTION", items);
}

/// The labels on the message's layer, in adding order.
std::vector<engine::Label*> labelsOf(ConfirmMessage& message)
{
	// The pointers are a snapshot. setMessage replaces the labels, so the list has to be fetched
	// again after each call.
	std::vector<engine::Label*> labels;
	for (engine::Node* child : message.getLayer()->getChildren())
		if (auto* label = dynamic_cast<engine::Label*>(child))
			labels.push_back(label);
	return labels;
}

// The clock fixture is a base class, so the controllers and the sound engine exist before the
// stepper is built and outlive it.
class MenuPanelsTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		engine::Scene* scene = stepper.runScene();
		parent = engine::Layer::create();
		parent->setContentSize(engine::Size(1280.0f, 720.0f));
		scene->addChild(parent);
	}

	void press(int code)
	{
		// The menu clock stands still unless it is advanced here. Without this step two presses in
		// a row would read the same time.
		advance(0.3);
		key(code);
	}

	FrameStepper stepper;
	engine::Layer* parent = nullptr;
};

TEST_F(MenuPanelsTest, ConfirmLinesSitBelowTheTitleWithOneGap)
{
	ConfirmMessage message(parent);
	ASSERT_NE(message.getSkeleton(), nullptr);
	EXPECT_GT(message.getLayer()->getContentSize().width, 0.0f) << "the layer covers the board's back";

	std::unique_ptr<DialogResource> twoLines(question({true, true}));
	message.setMessage(twoLines.get());
	std::vector<engine::Label*> labels = labelsOf(message);
	ASSERT_EQ(labels.size(), 3u);
	const float y0 = labels[0]->getPositionY();
	const float h = labels[1]->getContentSize().height;
	// The gap of 12 counts once, between title and lines, and not between the lines. With a line
	// height of 20 the first line sits 32 below the title and the second 52.
	EXPECT_FLOAT_EQ(labels[1]->getPositionY(), y0 - (h + 12.0f));
	EXPECT_FLOAT_EQ(labels[2]->getPositionY(), y0 - (2.0f * h + 12.0f));

	// A second question replaces every label; an item that is no text line keeps its index.
	std::unique_ptr<DialogResource> gap(question({true, false, true}));
	message.setMessage(gap.get());
	labels = labelsOf(message);
	// Title plus two lines. Labels left over from the first question would make it six.
	ASSERT_EQ(labels.size(), 3u);
	EXPECT_EQ(labels[2]->getString(), "Line 3");
	// The line is item 3, so it keeps room for the skipped item 2: with a line height of 20 it
	// sits 3 * 20 + 12 = 72 below the title.
	EXPECT_FLOAT_EQ(labels[2]->getPositionY(),
		labels[0]->getPositionY() - (3.0f * labels[2]->getContentSize().height + 12.0f));
}

TEST_F(MenuPanelsTest, YesReportsEachTimeNoReportsOnceAndCloses)
{
	ConfirmMessage message(parent);
	std::unique_ptr<DialogResource> dialog(question({true}));
	int yes = 0;
	int no = 0;
	message.open(dialog.get(), 0, [&yes]() { ++yes; }, [&no]() { ++no; });
	// 0.4 seconds of frames are enough for the box to fade in fully.
	stepper.stepSeconds(0.4f);
	EXPECT_EQ(message.getLayer()->getOpacity(), 255);
	// No arrow key comes first, so this also shows that Yes has the focus when the box opens.
	press(GK_ENTER);
	press(GK_ENTER);
	EXPECT_EQ(yes, 2);
	EXPECT_EQ(message.getAnswer(), ConfirmAnswerYes);
	EXPECT_TRUE(message.getMenu()->enabled) << "Yes leaves the box up";

	// Back only takes the focus off: no answer, still open.
	press(GK_ESCAPE);
	EXPECT_TRUE(message.getMenu()->enabled);
	EXPECT_EQ(no, 0);

	// The focus was just taken off by Back, and Right still reaches No from there.
	press(GK_RIGHT_ARROW);
	press(GK_ENTER);
	EXPECT_EQ(no, 1);
	EXPECT_EQ(message.getAnswer(), ConfirmAnswerNo);
	EXPECT_FALSE(message.getMenu()->enabled);
	stepper.stepSeconds(0.4f);
	EXPECT_EQ(message.getLayer()->getOpacity(), 0);
	EXPECT_EQ(message.getSkeleton()->getOpacity(), 0);
	// Enter, Left and Enter again try both the last choice and its neighbour, and neither counter
	// may move.
	press(GK_ENTER);
	press(GK_LEFT_ARROW);
	press(GK_ENTER);
	EXPECT_EQ(yes, 2);
	EXPECT_EQ(no, 1) << "input is off until the next open";
}

TEST_F(MenuPanelsTest, CreditsRunViewAndScrollPagesThenFinish)
{
	// Page a lasts 0.5 + 1 + 0.5 = 2 seconds. Page b has scroll speed 0 and lasts 0.5 + 0 + 0.5 =
	// 1 second. Page c has no fades and scrolls at 100 per second, so its time depends on its
	// height.
	writeFixture("dialogs/en/test_credits.xml", R"(<pages>
		<page><name>a</name><fadeIn>0.5</fadeIn><fadeOut>0.5</fadeOut><delay>1</delay><type>VIEW</type>
			<items><styled_text_item><caption_text>One</caption_text><font>Lumberjack.otf</font><font_size>30</font_size></styled_text_item></items></page>
		<page><name>b</name><fadeIn>0.5</fadeIn><fadeOut>0.5</fadeOut><delay>0</delay><scrollPiselInSec>0</scrollPiselInSec><type>SCROLL</type>
			<items><styled_text_item><caption_text>Two</caption_text><font>Lumberjack.otf</font><font_size>30</font_size></styled_text_item></items></page>
		<page><name>c</name><fadeIn>0</fadeIn><fadeOut>0</fadeOut><delay>0</delay><scrollPiselInSec>100</scrollPiselInSec><type>SCROLL</type>
			<items><sprite><file>textures/statistics/statistics_back.png</file><scale>1</scale></sprite></items></page>
	</pages>)");
	AuthorsView* view = AuthorsView::create(parent, true);
	view->setFileName("test_credits.xml");
	// Setting the name is followed by a reload, so the three pages come from the fixture written
	// above.
	view->reloadPages();
	ASSERT_EQ(view->getPages().size(), 3u);
	int finished = 0;
	view->onFinished = [&finished]() { ++finished; };

	// Nothing happens before the start: no skip, no finish.
	press(GK_ESCAPE);
	// A finish before the start must not reach onFinished, or the owner would be told of an end
	// that never had a beginning.
	view->finish(0.2f);
	EXPECT_EQ(finished, 0);
	// The state reads 3 before the start, 1 while a page runs and 2 during the last fade out.
	EXPECT_EQ(view->getPageState(), 3);

	view->start();
	EXPECT_EQ(view->getPageState(), 1);
	EXPECT_TRUE(view->isSkipEnabled());
	// 1.9 seconds is just short of page a's 2 seconds, and the next 0.2 carry the view past its
	// end.
	stepper.stepSeconds(1.9f);
	EXPECT_EQ(view->getCurrentPage(), 0) << "a VIEW page lasts its fade in, delay and fade out";
	stepper.stepSeconds(0.2f);
	EXPECT_EQ(view->getCurrentPage(), 1);
	// A scroll speed of 0 cannot move the page: it runs as a still page.
	stepper.stepSeconds(0.9f);
	EXPECT_EQ(view->getCurrentPage(), 1);
	stepper.stepSeconds(0.2f);
	ASSERT_EQ(view->getCurrentPage(), 2);
	ASSERT_NE(view->getPageNode(), nullptr);
	const float height = view->getPageNode()->getBoundingBox().size.height;
	ASSERT_GT(height, 100.0f);
	// The whole way from below the view to above it takes height / speed seconds.
	stepper.stepSeconds(height / 100.0f - 0.3f);
	EXPECT_EQ(view->getPageState(), 1);
	EXPECT_GT(view->getPageNode()->getPositionY(), 0.0f);
	stepper.stepSeconds(0.2f);
	EXPECT_EQ(view->getPageState(), 2) << "after the last page the view fades out";
	EXPECT_TRUE(view->isSkipEnabled());
	stepper.stepSeconds(1.1f);
	EXPECT_EQ(finished, 1);
	EXPECT_FALSE(view->isSkipEnabled());
	view->finish(0.2f);
	stepper.stepSeconds(0.3f);
	EXPECT_EQ(finished, 1) << "finish outside a shown page does nothing";
}

TEST_F(MenuPanelsTest, CreditsWithoutPagesFinishAtOnceAndEscapeSkipsAfterTheStart)
{
	AuthorsView* empty = AuthorsView::create(parent, false);
	empty->setFileName("no_such_credits.xml");
	empty->reloadPages();
	int finished = 0;
	empty->onFinished = [&finished]() { ++finished; };
	// With no pages the callback runs inside start() itself; no frame is stepped before the check.
	empty->start();
	EXPECT_EQ(finished, 1);

	AuthorsView* view = AuthorsView::create(parent, true);
	int skipped = 0;
	view->onFinished = [&skipped]() { ++skipped; };
	ASSERT_FALSE(view->getPages().empty()) << "the game's own credits";
	view->start();
	// The event goes straight to the view. A released Escape must not skip, or letting go of a key
	// pressed earlier would end the credits.
	ControllerKeyEvent release(CONTROLLER_TYPE_KEYBOARD, GK_ESCAPE, KEY_STATE_RELEASED, 1.0f);
	view->onKeyEvent(&release);
	EXPECT_EQ(skipped, 0);
	press(GK_ESCAPE);
	EXPECT_EQ(skipped, 1);
}

TEST_F(MenuPanelsTest, StatisticsRowsStandOnTheBoardsRules)
{
	// The statistics are a shared instance, so counts from other tests have to go before one drop
	// can read as "1" in the last row.
	GameStatistics::getInstance()->reset();
	GameStatistics::getInstance()->addBloodDrop();
	std::unique_ptr<StatisticsView> view(StatisticsView::create(parent));
	ASSERT_NE(view, nullptr);
	ASSERT_EQ(view->getRows().size(), 6u);
	EXPECT_EQ(view->getPanel()->getOpacity(), 0);
	EXPECT_EQ(view->getRows()[5]->getValueText(), "1");
	const engine::Size panel = view->getPanel()->getBoundingBox().size;
	engine::Label* first = view->getRows()[0]->getTitleLabel();
	engine::Label* second = view->getRows()[1]->getTitleLabel();
	// The board's rules lie 58 points below its top and 41 apart; each row's top-left anchored
	// labels end 5 points above their rule.
	EXPECT_FLOAT_EQ(first->getPositionX(), 25.0f);
	// With a panel height of 400 and a label height of 20 the first label's top is at 400 - 58 + 5
	// + 20 = 367 and the second's at 326.
	EXPECT_FLOAT_EQ(first->getPositionY(), panel.height - 58.0f + 5.0f + first->getBoundingBox().size.height);
	EXPECT_FLOAT_EQ(second->getPositionY(), panel.height - 58.0f - 41.0f + 5.0f + second->getBoundingBox().size.height);
	engine::Label* value = view->getRows()[0]->getValueLabel();
	// The position is the label's left edge, so taking off its own width puts its right edge 25
	// from the panel's side, mirroring the title.
	EXPECT_FLOAT_EQ(value->getPositionX(), panel.width - value->getBoundingBox().size.width - 25.0f);

	int closes = 0;
	view->onClose = [&closes]() { ++closes; };
	press(GK_ESCAPE);
	EXPECT_EQ(closes, 0) << "hidden: keys are ignored";
	// The flag is set directly, so the key check does not depend on a show animation. The pad
	// button is sent with the keyboard type, so its code alone closes the view.
	view->shown = true;
	press(GK_PAD_B);
	EXPECT_EQ(closes, 1);
}
} // namespace
