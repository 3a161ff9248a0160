/*
 * Checks the controls hint view: which captions and labels it shows, which input swaps its
 * keyboard and gamepad pictures, and when it asks to be closed. Tests create the view on a scene
 * from FrameStepper, and call refreshKeyHints(), which both updates the captions to the scheme in
 * the shared GameSettings and makes the view react to input. Key events are dispatched by hand
 * through the managers inside ControllersManager. A separate test compares the caption table with
 * the action table, without a view.
 */
#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "input/ControlAction.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/KeyboardManager.h"
#include "input/MouseManager.h"
#include "input/SDLControllerManager.h"
#include "input/hints/ControllsAdviceView.h"
#include "input/hints/KeyLabelTable.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{
class ControllsAdviceViewTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// The settings object is shared by the whole process, so each test sets it to known
		// values. English is fixed because captions are compared as text.
		GameSettings::getInstance()->init();
		GameSettings::getInstance()->setLanguage(LanguageEn);
		GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_KEYBOARD);
		controllers = std::make_unique<ControllersManager>();
		scene = frames.runScene();
	}
	void TearDown() override
	{
		// The shared settings outlive the fixture, so the scheme a test chose is put back to 1.
		// Views are local to the test bodies and are gone before the controllers are reset.
		GameSettings::getInstance()->setKeyboardControlType(1);
		controllers.reset();
	}

	std::string letter(ControllsAdviceView* view, const char* name)
	{
		// A missing child and a child that is not a label both give the marker text, which keeps
		// them apart from a label whose text is empty.
		auto* label = dynamic_cast<engine::Label*>(view->getKeyboardLayer()->getChildByName(name));
		return label ? label->getString() : "<none>";
	}
	bool letterShown(ControllsAdviceView* view, const char* name)
	{
		engine::Node* label = view->getKeyboardLayer()->getChildByName(name);
		return label && label->isVisible();
	}

	FrameStepper frames;
	engine::Scene* scene = nullptr;
	std::unique_ptr<ControllersManager> controllers;
};

TEST_F(ControllsAdviceViewTest, KeyCapsFollowTheKeyboardScheme)
{
	std::unique_ptr<ControllsAdviceView> view(ControllsAdviceView::create(scene, 1));
	ASSERT_NE(view, nullptr);

	GameSettings::getInstance()->setKeyboardControlType(0);
	view->refreshKeyHints();
	EXPECT_EQ(letter(view.get(), "k_left"), "A");
	EXPECT_EQ(letter(view.get(), "k_right"), "D");
	EXPECT_EQ(letter(view.get(), "k_up"), "W");
	EXPECT_EQ(letter(view.get(), "k_down"), "S");
	// Attack and action caps exist in a small and a big form, and one of the two is visible: CTRL
	// uses the big one, single letters such as E the small one.
	EXPECT_EQ(letter(view.get(), "k_attack_strong_big"), "CTRL");
	EXPECT_EQ(letter(view.get(), "k_attack_weak_big"), "ALT");
	EXPECT_TRUE(letterShown(view.get(), "k_attack_strong_big"));
	EXPECT_FALSE(letterShown(view.get(), "k_attack_strong_small"));
	EXPECT_EQ(letter(view.get(), "k_action_2_small"), "E");
	EXPECT_TRUE(letterShown(view.get(), "k_action_2_small"));

	GameSettings::getInstance()->setKeyboardControlType(1);
	view->refreshKeyHints();
	EXPECT_EQ(letter(view.get(), "k_left"), "\xE2\x86\x90");
	EXPECT_EQ(letter(view.get(), "k_attack_strong_small"), "Z");
	EXPECT_EQ(letter(view.get(), "k_attack_weak_small"), "X");
	EXPECT_TRUE(letterShown(view.get(), "k_attack_weak_small"));
	EXPECT_FALSE(letterShown(view.get(), "k_attack_weak_big"));
	EXPECT_EQ(letter(view.get(), "k_action_2_big"), "CTRL");
	EXPECT_TRUE(letterShown(view.get(), "k_action_2_big"));

	// Cap 14 has no caption and scheme 5 does not exist; both give empty text. capAction below
	// leaves 14 out, since an empty caption names no key.
	EXPECT_EQ(keyLabelText(14, 0), "");
	EXPECT_EQ(keyLabelText(0, 5), "");
}

// Every key cap of both schemes names keys that the action table binds to the cap's action in that
// scheme: a cap never shows a key that does something else.
TEST(KeyLabelTableTest, EveryCapNamesKeysThatActInItsScheme)
{
	// A modifier caption names both its left and right key, and the test requires each of them to
	// trigger the action.
	const std::map<std::string, std::set<GameKeyCode>> keysNamed = {
		{"A", {GK_A}}, {"D", {GK_D}}, {"W", {GK_W}}, {"S", {GK_S}}, {"E", {GK_E}}, {"R", {GK_R}},
		{"V", {GK_V}}, {"C", {GK_C}}, {"X", {GK_X}}, {"Z", {GK_Z}}, {"TAB", {GK_TAB}}, {"ENTER", {GK_ENTER}},
		{"SPACE", {GK_SPACE}}, {"SHIFT", {GK_LEFT_SHIFT, GK_RIGHT_SHIFT}},
		{"CTRL", {GK_LEFT_CTRL, GK_RIGHT_CTRL}}, {"ALT", {GK_LEFT_ALT, GK_RIGHT_ALT}},
		{"\xE2\x86\x90", {GK_LEFT_ARROW}}, {"\xE2\x86\x92", {GK_RIGHT_ARROW}},
		{"\xE2\x86\x91", {GK_UP_ARROW}}, {"\xE2\x86\x93", {GK_DOWN_ARROW}},
	};
	// The action each cap stands for (the hints' jump-down and push caps sit on jump and action).
	const std::map<int, ControlAction> capAction = {
		{0, ControlAction::MoveLeft}, {1, ControlAction::MoveRight}, {2, ControlAction::LookUp},
		{3, ControlAction::LookDown}, {4, ControlAction::Jump}, {5, ControlAction::Jump},
		{6, ControlAction::Walk}, {7, ControlAction::Action}, {8, ControlAction::Action},
		{9, ControlAction::Action}, {10, ControlAction::OpenInventory}, {11, ControlAction::InventoryChoice0},
		{12, ControlAction::InventoryChoice1}, {13, ControlAction::InventoryChoice2},
		{15, ControlAction::StrongAttack}, {16, ControlAction::WeakAttack}, {17, ControlAction::Light},
		{18, ControlAction::DodgeBack},
	};
	for (int scheme : {0, 1})
	{
		// isActionKey() takes no scheme and answers for the one set here, while keyLabelText() is
		// given it as an argument; both must use the same number to be comparable.
		setKeyboardControlScheme(scheme);
		for (const auto& [cap, action] : capAction)
		{
			const std::string caption = keyLabelText(cap, scheme);
			SCOPED_TRACE("scheme " + std::to_string(scheme) + " cap " + std::to_string(cap) + " \"" + caption + "\"");
			const auto named = keysNamed.find(caption);
			// Fatal, because the loop below dereferences the iterator.
			ASSERT_NE(named, keysNamed.end()) << "a caption that names no key";
			for (GameKeyCode key : named->second)
				EXPECT_TRUE(isActionKey(action, key)) << "key " << key << " does not trigger the cap's action";
		}
	}
	// Puts the action table back to the scheme held in the settings.
	setKeyboardControlScheme(GameSettings::getInstance()->getKeyboardControlType());
}

TEST_F(ControllsAdviceViewTest, PadSwapsThePictureMouseNeverDoesEscapeAsksToClose)
{
	std::unique_ptr<ControllsAdviceView> view(ControllsAdviceView::create(scene, 0));
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(view->getShownPicture(), 0);
	int closes = 0;
	view->closeCallback = [&] { ++closes; };

	// Hidden: keys change nothing.
	ControllerKeyEvent escape(CONTROLLER_TYPE_KEYBOARD, GK_ESCAPE, KEY_STATE_PRESSED, 1.0f);
	ControllerKeyEvent padA(CONTROLLER_TYPE_SDL, GK_PAD_A, KEY_STATE_PRESSED, 1.0f);
	controllers->getKeyboardManager()->dispatchEvent(&escape);
	controllers->getSDLControllerManager()->dispatchEvent(&padA);
	EXPECT_EQ(closes, 0);
	EXPECT_EQ(view->getShownPicture(), 0);

	// From here on the view listens: the same pad press that was ignored above now selects picture
	// 1.
	view->refreshKeyHints();
	controllers->getSDLControllerManager()->dispatchEvent(&padA);
	EXPECT_EQ(view->getShownPicture(), 1);
	// The picture number changes at once, but the layers fade, so opacity is checked after half a
	// second.
	frames.stepSeconds(0.5f);
	EXPECT_EQ(view->getGamepadLayer()->getOpacity(), 255);
	EXPECT_EQ(view->getKeyboardLayer()->getOpacity(), 0);

	ControllerKeyEvent click(CONTROLLER_TYPE_MOUSE, GK_MOUSE_LEFT, KEY_STATE_PRESSED, 1.0f);
	controllers->getMouseManager()->dispatchEvent(&click);
	EXPECT_EQ(view->getShownPicture(), 1);

	ControllerKeyEvent key(CONTROLLER_TYPE_KEYBOARD, GK_A, KEY_STATE_PRESSED, 1.0f);
	controllers->getKeyboardManager()->dispatchEvent(&key);
	EXPECT_EQ(view->getShownPicture(), 0);

	controllers->getKeyboardManager()->dispatchEvent(&escape);
	ControllerKeyEvent padB(CONTROLLER_TYPE_SDL, GK_PAD_B, KEY_STATE_PRESSED, 1.0f);
	controllers->getSDLControllerManager()->dispatchEvent(&padB);
	EXPECT_EQ(closes, 2);

	view->hide();
	// Sent before any frame of the fade has run, and already ignored: closes stays at 2.
	controllers->getKeyboardManager()->dispatchEvent(&escape);
	frames.stepSeconds(0.5f);
	EXPECT_EQ(closes, 2);
	EXPECT_EQ(view->getRoot()->getOpacity(), 0);
}

TEST_F(ControllsAdviceViewTest, ChapterKindsChooseTheLabels)
{
	struct Case
	{
		int kind;
		bool attacks;
		bool light;
	};
	for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}})
	{
		SCOPED_TRACE(c.kind);
		std::unique_ptr<ControllsAdviceView> view(ControllsAdviceView::create(scene, c.kind));
		ASSERT_NE(view, nullptr);
		engine::Node* pad = view->getGamepadLayer();
		EXPECT_EQ(pad->getChildByName("attack_fast") != nullptr, c.attacks);
		EXPECT_EQ(pad->getChildByName("light") != nullptr, c.light);
		EXPECT_NE(pad->getChildByName("jump"), nullptr);
		EXPECT_EQ(view->getKeyboardLayer()->getChildByName("attack_slow_mouse") != nullptr, c.attacks);
		EXPECT_NE(view->getKeyboardLayer()->getChildByName("k_dash_small"), nullptr);
		// The keyboard layer keeps its light cap in all three kinds, unlike the gamepad layer's
		// light label, which exists in kind 2 alone.
		EXPECT_NE(view->getKeyboardLayer()->getChildByName("k_light_small"), nullptr);
	}
}
} // namespace
