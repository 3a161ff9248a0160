/*
 * Checks the option entries that hold one value: a number from 0 to 100, or an index into a list
 * of texts. Keys go from the fixture through the keyboard manager to the focused entry, and
 * stepped frames drive the repeat while a direction is held. Tests of keys call place first,
 * because focusing is what connects an entry to them. The others call the setters and step methods
 * directly.
 */
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "ui/menu/MenuTestSupport.h"
#include "ui/options/DigitOptionItem.h"
#include "ui/options/LabelOptionItem.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
ResourceItemText* textItem(const std::string& text, int language = kResourceItemAllLanguages)
{
	auto* item = new ResourceItemText();
	item->text = text;
	item->language = language;
	return item;
}

/// A caption element followed by one text element per value.
std::unique_ptr<DialogResource> dialog(const std::string& name, const std::vector<std::string>& values)
{
	// The caption is element 0 and the values follow, so option value 0 shows element 1: with
	// {"Off", "On"} the value 1 is "On".
	std::vector<ResourceItem*> items{textItem(name)};
	for (const std::string& value : values)
		items.push_back(textItem(value));
	return std::make_unique<DialogResource>(name, items);
}

// Keys reach the entry at once through dispatch, but the repeat needs frames, so the tests use
// both key() and the stepper.
class OptionItemsTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override { scene = stepper.runScene(); }

	/// The entry in the running scene, focused, as a section shows it.
	template <typename Item>
	void place(Item& item)
	{
		engine::Layer* node = item.getNode();
		node->setContentSize(engine::Size(400.0f, 40.0f));
		scene->addChild(node);
		// Focusing sets the key callback. Each test that places an entry also unfocuses it, which
		// takes the callback off before the local entry is gone.
		item.focus(nullptr);
		stepper.step();
	}

	FrameStepper stepper;
	engine::Scene* scene = nullptr;
	int stored = 50;
};

TEST_F(OptionItemsTest, HoldingRightStepsOnceThenEveryFrameAfterOneSecond)
{
	auto caption = dialog("VOLUME_ALL", {});
	std::vector<int> live;
	// The getter keeps returning 50, since nothing here writes the stored value. The first step to
	// 51 therefore marks the entry as changed.
	DigitOptionItem item(caption.get(), [this]() { return stored; }, nullptr);
	item.onValueChanged = [&live](int value) { live.push_back(value); };
	item.setValue(stored);
	place(item);

	key(GK_RIGHT_ARROW, KEY_STATE_PRESSED);
	EXPECT_EQ(item.getValue(), 50) << "the press itself does not step";
	// The first held event makes the step, not the press before it.
	key(GK_RIGHT_ARROW, KEY_STATE_HELD, 1.0f);
	EXPECT_EQ(item.getValue(), 51);
	EXPECT_EQ(live, std::vector<int>{51}) << "the live action runs at the step";
	EXPECT_TRUE(item.changed);
	// 58 frames stay just below one second at 60 frames a second. The held events sent along with
	// them must not add steps of their own.
	for (int frame = 0; frame < 58; ++frame)
	{
		key(GK_RIGHT_ARROW, KEY_STATE_HELD, 1.0f);
		stepper.step();
	}
	EXPECT_EQ(item.getValue(), 51) << "nothing more within the second";
	// These frames cross the one second mark. From then on each frame steps once, so about four
	// steps are expected; the range 53 to 55 allows a frame either way.
	for (int frame = 0; frame < 5; ++frame)
		stepper.step();
	EXPECT_GE(item.getValue(), 53);
	EXPECT_LE(item.getValue(), 55);
	const int beforeRelease = item.getValue();
	key(GK_RIGHT_ARROW, KEY_STATE_RELEASED);
	stepper.step(10);
	EXPECT_EQ(item.getValue(), beforeRelease);
	EXPECT_EQ(item.heldDirection, OptionsValueItem::kHeldNone);
	// Each step plays one sound, so a final value of 54 means four of them.
	EXPECT_EQ(sounds->count(RecordingSoundEngine::Call::Started, "MENU_SELECT"), item.getValue() - 50);
	item.unfocus();
}

TEST_F(OptionItemsTest, WeakStickAndOtherKeysDoNothingAndKeysAreNeverConsumed)
{
	auto caption = dialog("VOLUME_MUSIC", {});
	DigitOptionItem item(caption.get(), nullptr, nullptr);
	item.setValue(10);
	place(item);
	int later = 0;
	// The callback is added after the entry's own, so it hears a key only if the entry lets the
	// key pass on.
	const int id = ControllersManager::getInstance()->addKeyCallback([&later](ControllerKeyEvent*) {
		++later;
		return false;
	});
	// A stick at 0.89 is too weak to count, while 0.95 below is enough.
	key(GK_LEFT_STICK_RIGHT, KEY_STATE_HELD, 0.89f);
	key(GK_UP_ARROW, KEY_STATE_HELD, 1.0f);
	EXPECT_EQ(item.getValue(), 10);
	key(GK_LEFT_STICK_LEFT, KEY_STATE_HELD, 0.95f);
	// Left is already held through the stick, so a second key for the same direction adds no step:
	// 10 goes to 9, not 8.
	key(GK_PAD_LEFT_SHOULDER, KEY_STATE_HELD, 1.0f);
	EXPECT_EQ(item.getValue(), 9) << "one step per held direction";
	EXPECT_EQ(later, 4);
	ControllersManager::getInstance()->removeKeyCallback(id);
	item.unfocus();
}

TEST_F(OptionItemsTest, UnfocusWhileHeldStopsTheRepeatAndTheKeys)
{
	auto caption = dialog("VOLUME_EFFECTS", {});
	DigitOptionItem item(caption.get(), nullptr, nullptr);
	item.setValue(80);
	place(item);
	key(GK_LEFT_ARROW, KEY_STATE_HELD, 1.0f);
	item.unfocus();
	// 90 frames are 1.5 seconds, well past the delay of one second, so a repeat still running
	// would show up in the value.
	stepper.step(90);
	key(GK_LEFT_ARROW, KEY_STATE_HELD, 1.0f);
	EXPECT_EQ(item.getValue(), 79);
	EXPECT_FALSE(item.hasKeyCallback());
}

TEST_F(OptionItemsTest, EndsHideTheirArrowAndNeverStepPast)
{
	auto caption = dialog("VOLUME_ALL", {});
	DigitOptionItem item(caption.get(), nullptr, nullptr);
	item.setValue(100);
	// Called for its effect; the result is dropped. The arrows are read only after it.
	item.getNode();
	EXPECT_FALSE(item.canIncrease());
	EXPECT_FALSE(item.getRightArrow()->isVisible());
	EXPECT_TRUE(item.getLeftArrow()->isVisible());
	item.stepRight();
	EXPECT_EQ(item.getValue(), 100);
	item.setValue(0);
	EXPECT_FALSE(item.getLeftArrow()->isVisible());
	item.stepLeft();
	EXPECT_EQ(item.getValue(), 0);

	auto onOff = dialog("VIBRATION", {"Off", "On"});
	LabelOptionItem toggle(onOff.get(), nullptr, nullptr);
	toggle.getNode();
	EXPECT_EQ(toggle.getValueText(), "Off");
	EXPECT_FALSE(toggle.getLeftArrow()->isVisible());
	// The second step has nowhere to go: with two values the index stays at 1 and does not wrap to
	// 0.
	toggle.stepRight();
	toggle.stepRight();
	EXPECT_EQ(toggle.getValue(), 1);
	EXPECT_EQ(toggle.getValueText(), "On");
	EXPECT_FALSE(toggle.getRightArrow()->isVisible());
}

TEST_F(OptionItemsTest, StoredValuesOutOfRangeAreClampedWhenShownAndMarkedUntilApplied)
{
	// The raw stored number and the value the entry should show for it.
	struct Case
	{
		int stored;
		int shown;
	};
	auto volume = dialog("VOLUME_ALL", {});
	for (const Case& c : {Case{150, 100}, Case{-5, 0}, Case{-1, 0}, Case{42, 42}})
	{
		DigitOptionItem item(volume.get(), [&c]() { return c.stored; }, nullptr);
		item.setValue(c.stored);
		EXPECT_EQ(item.getValue(), c.shown) << c.stored;
		EXPECT_EQ(item.getValueText(), std::to_string(c.shown));
		// Only a clamped value counts as changed: 150 is shown as 100 and marked, 42 is shown as
		// it is and not marked.
		EXPECT_EQ(item.changed, c.stored != c.shown) << c.stored;
	}
	auto screen = dialog("SCREEN", {"Full screen", "Window"});
	for (const Case& c : {Case{9, 1}, Case{-3, 0}, Case{1, 1}})
	{
		LabelOptionItem item(screen.get(), [&c]() { return c.stored; }, nullptr);
		item.setValue(c.stored);
		EXPECT_EQ(item.getValue(), c.shown) << c.stored;
		EXPECT_EQ(item.changed, c.stored != c.shown) << c.stored;
	}
	// With no values there is no index to clamp to. The text is empty and neither direction is
	// open.
	auto empty = dialog("GRAPHICS", {});
	LabelOptionItem none(empty.get(), nullptr, nullptr);
	none.setValue(2);
	EXPECT_EQ(none.getValueText(), "");
	EXPECT_FALSE(none.canIncrease());
	EXPECT_FALSE(none.canDecrease());
}

TEST_F(OptionItemsTest, NewCaptionRefillsTheLabelsAndKeepsTheShownIndex)
{
	// The entry keeps a pointer to its first dialog, so both dialogs are declared before it and
	// outlive it.
	auto english = dialog("DEATH_COUNTER", {"Off", "On"});
	auto russian = dialog("Счётчик смертей", {"Выкл", "Вкл"});
	LabelOptionItem item(english.get(), nullptr, nullptr);
	item.setValue(1);
	item.updateCaption(russian.get());
	EXPECT_EQ(item.getCaptionText(), "Счётчик смертей");
	EXPECT_EQ(item.getValueText(), "Вкл");
	EXPECT_EQ(item.getCaptionDialog(), english.get()) << "the kept caption dialog stays";
	// The width text is taken from the new values, not from "Off" and "On".
	EXPECT_EQ(item.widestText(), "Выкл");
}
}
