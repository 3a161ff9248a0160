/*
 * Checks how a GameMenu answers keys: which item gains or loses the focus, what is pressed, when a
 * key is dropped and whether the selection sound starts. Logging items write their callbacks into
 * one shared log, which lets a test compare the calls and their order, while the recording sound
 * engine counts the sounds. Keys go through the controllers' callbacks, and advance() moves the
 * clock that decides whether a menu may act again. The tests at the end use single items without a
 * menu.
 */
#include "engine/nodes/Label.h"
#include "ui/menu/GameMenuItem.h"
#include "ui/menu/LabelMenuItem.h"
#include "ui/menu/MainMenuItem.h"
#include "ui/menu/MenuTestSupport.h"
#include "engine/math/Color3B.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Items that write what happens to them into one log.
struct Log
{
	std::vector<std::string> lines;
};

// The callbacks hold the log by reference, so it must outlive the item, but copy the name, since
// callers pass a temporary string.
GameMenuItem* loggingItem(Log& log, const std::string& name)
{
	auto* item = new GameMenuItem([&log, name]() { log.lines.push_back("focus " + name); },
	                              [&log, name]() { log.lines.push_back("press " + name); });
	item->onUnfocus = [&log, name]() { log.lines.push_back("unfocus " + name); };
	return item;
}

class GameMenuTest : public testing::Test, public MenuClockFixture
{
protected:
	// Hands back a started menu that the caller deletes. The clock moves a second past the start
	// and both logs are emptied, so a test sees only what its own keys cause, without the focus
	// call made by start().
	GameMenu* makeMenu(int count, int navigation = GameMenuNavigationVertical, int start = 0)
	{
		auto* menu = new GameMenu();
		for (int i = 0; i < count; ++i)
			menu->items.push_back(loggingItem(log, std::to_string(i)));
		menu->start(navigation, start);
		advance(1.0);
		log.lines.clear();
		sounds->clearLog();
		return menu;
	}
	int selectSounds() const { return sounds->count(RecordingSoundEngine::Call::Started, "MENU_SELECT"); }

	Log log;
};

TEST_F(GameMenuTest, StartFocusesTheStartItemAndCreatesTheSelectSoundUnstarted)
{
	// Built by hand because makeMenu would clear the very "focus 1" line that is checked here.
	auto* menu = new GameMenu();
	for (int i = 0; i < 3; ++i)
		menu->items.push_back(loggingItem(log, std::to_string(i)));
	menu->start(GameMenuNavigationVertical, 1);
	EXPECT_EQ(menu->current, 1);
	EXPECT_EQ(menu->busy, 0);
	EXPECT_EQ(log.lines, std::vector<std::string>{"focus 1"});
	ASSERT_NE(menu->selectSound, nullptr);
	EXPECT_FALSE(menu->selectSound->hasStarted());
	delete menu;
	EXPECT_EQ(sounds->getSounds().size(), 0u) << "the menu deletes its sound";
}

TEST_F(GameMenuTest, GateAcceptsOneActionEveryFifthOfASecond)
{
	GameMenu* menu = makeMenu(3);
	key(GK_DOWN_ARROW);
	advance(0.1);
	key(GK_DOWN_ARROW);
	EXPECT_EQ(menu->current, 1) << "two presses 0.1 s apart move once";
	// The third press comes 0.2 s after the first and only 0.1 s after the second. It is accepted,
	// so the limit itself is enough and a dropped key does not start the wait again.
	advance(0.1);
	key(GK_DOWN_ARROW);
	EXPECT_EQ(menu->current, 2);
	EXPECT_EQ(selectSounds(), 2);
	delete menu;
}

TEST_F(GameMenuTest, StickRepeatsAtTheGateAboveTheThreshold)
{
	GameMenu* menu = makeMenu(5);
	key(GK_LEFT_STICK_DOWN, KEY_STATE_PRESSED, 1.0f);
	EXPECT_EQ(menu->current, 0) << "the stick's own press event is ignored";
	key(GK_LEFT_STICK_DOWN, KEY_STATE_HELD, 0.89f);
	EXPECT_EQ(menu->current, 0);
	// The first frame moves to 1 and a frame about 0.2 s later moves to 2; the last key comes at
	// 23/60 = 0.38 s, too early for a third move. 0.9 counts as far enough where 0.89 did not.
	for (int frame = 0; frame < 24; ++frame) // 0.4 s of frames
	{
		key(GK_LEFT_STICK_DOWN, KEY_STATE_HELD, 0.9f);
		advance(1.0 / 60.0);
	}
	EXPECT_EQ(menu->current, 2);
	delete menu;
}

TEST_F(GameMenuTest, KeyTablesOfBothNavigations)
{
	struct Case
	{
		int navigation;
		int key;
		// The index after the key, from a start at 1 of three items; 1 means the key does nothing
		// in that navigation. The last case uses a navigation that is neither of the two, where
		// Down is ignored.
		int expected;
	};
	const Case cases[] = {
	    {GameMenuNavigationVertical, GK_DOWN_ARROW, 2},   {GameMenuNavigationVertical, GK_DPAD_DOWN, 2},
	    {GameMenuNavigationVertical, GK_UP_ARROW, 0},     {GameMenuNavigationVertical, GK_DPAD_UP, 0},
	    {GameMenuNavigationVertical, GK_RIGHT_ARROW, 1},  {GameMenuNavigationHorizontal, GK_RIGHT_ARROW, 2},
	    {GameMenuNavigationHorizontal, GK_DPAD_RIGHT, 2}, {GameMenuNavigationHorizontal, GK_LEFT_ARROW, 0},
	    {GameMenuNavigationHorizontal, GK_DPAD_LEFT, 0},  {GameMenuNavigationHorizontal, GK_DOWN_ARROW, 1},
	    {7, GK_DOWN_ARROW, 1},
	};
	for (const Case& c : cases)
	{
		GameMenu* menu = makeMenu(3, c.navigation, 1);
		key(c.key);
		// The release must not move the focus a second time.
		key(c.key, KEY_STATE_RELEASED);
		EXPECT_EQ(menu->current, c.expected) << "navigation " << c.navigation << " key " << c.key;
		delete menu;
	}
}

TEST_F(GameMenuTest, NoLoopStopsAtTheEndsButStillSpendsTheGate)
{
	GameMenu* menu = makeMenu(3, GameMenuNavigationHorizontal, 1);
	menu->loop = false;
	key(GK_LEFT_ARROW);
	advance(0.2);
	key(GK_LEFT_ARROW);
	EXPECT_EQ(menu->current, 0);
	// The first Left went from 1 to 0 and the second already met the end. The third is the one
	// measured, against this time and with emptied logs.
	const int64_t before = menu->lastActionTime;
	log.lines.clear();
	sounds->clearLog();
	advance(0.2);
	key(GK_LEFT_ARROW);
	EXPECT_EQ(menu->current, 0);
	EXPECT_TRUE(log.lines.empty()) << "no unfocus at the end";
	EXPECT_EQ(selectSounds(), 0);
	EXPECT_GT(menu->lastActionTime, before);
	delete menu;
}

TEST_F(GameMenuTest, LoopWrapsAndOneItemRefocusesWithoutSound)
{
	GameMenu* menu = makeMenu(3, GameMenuNavigationVertical, 0);
	key(GK_UP_ARROW);
	EXPECT_EQ(menu->current, 2);
	advance(0.2);
	key(GK_DOWN_ARROW);
	EXPECT_EQ(menu->current, 0);
	delete menu;

	GameMenu* single = makeMenu(1);
	// The only item is its own neighbour: it loses the focus and gets it back, and no sound
	// starts.
	key(GK_DOWN_ARROW);
	// The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
	EXPECT_EQ(log.lines, (std::vector<std::string>{"unfocus 0", "focus 0"}));
	EXPECT_EQ(selectSounds(), 0);
	delete single;
}

TEST_F(GameMenuTest, PressBackAndDisabledOrBusyMenus)
{
	GameMenu* menu = makeMenu(3, GameMenuNavigationVertical, 1);
	key(GK_ENTER);
	EXPECT_EQ(log.lines, std::vector<std::string>{"press 1"});
	advance(0.2);
	log.lines.clear();
	key(GK_ESCAPE);
	EXPECT_EQ(log.lines, std::vector<std::string>{"unfocus 1"}) << "no onBack: only unfocused";
	EXPECT_EQ(menu->current, 1);

	int backs = 0;
	menu->onBack = [&backs]() { ++backs; };
	advance(0.2);
	key(GK_PAD_B);
	EXPECT_EQ(backs, 1);

	menu->enabled = false;
	// Time enough for the next action, so only the cleared enabled flag can be why the two keys
	// are dropped.
	advance(0.2);
	log.lines.clear();
	key(GK_ENTER);
	key(GK_DOWN_ARROW);
	EXPECT_TRUE(log.lines.empty());
	menu->enabled = true;
	menu->busy = 1;
	key(GK_ENTER);
	EXPECT_TRUE(log.lines.empty()) << "busy drops keys";
	delete menu;
}

TEST_F(GameMenuTest, EmptyMenuRefusesEverything)
{
	GameMenu* menu = makeMenu(0);
	// Refused although makeMenu has let a second pass: the reason is the empty list, not the wait.
	EXPECT_FALSE(menu->canAct());
	key(GK_DOWN_ARROW);
	key(GK_ENTER);
	EXPECT_EQ(selectSounds(), 0);
	delete menu;
}

TEST_F(GameMenuTest, SetFocusAndStartClampOutOfRangeIndices)
{
	GameMenu* menu = makeMenu(3);
	menu->setFocus(7);
	EXPECT_EQ(menu->current, 2);
	delete menu;

	// One index below the list, the first one past its end and one far beyond. Only the range is
	// checked, and again after a Down, since that move starts from the restored index.
	for (int saved : {-4, 3, 99})
	{
		GameMenu* restored = makeMenu(3, GameMenuNavigationVertical, saved);
		EXPECT_GE(restored->current, 0);
		EXPECT_LE(restored->current, 2);
		key(GK_DOWN_ARROW);
		EXPECT_GE(restored->current, 0);
		EXPECT_LE(restored->current, 2);
		delete restored;
	}
}

TEST_F(GameMenuTest, KeysStillReachLaterCallbacksAndStopAfterDelete)
{
	GameMenu* menu = makeMenu(3);
	int seen = 0;
	// Added after the menu's start; the count of 1 shows that the menu does not keep a key it has
	// used to itself.
	const int id = ControllersManager::getInstance()->addKeyCallback([&seen](ControllerKeyEvent*) {
		++seen;
		return false;
	});
	key(GK_DOWN_ARROW);
	EXPECT_EQ(seen, 1);
	delete menu;
	log.lines.clear();
	// After a second a living menu would accept Enter, so the empty log shows that the deleted one
	// no longer listens.
	advance(1.0);
	key(GK_ENTER);
	EXPECT_TRUE(log.lines.empty());
	// The callback refers to the local seen and must not outlast it.
	ControllersManager::getInstance()->removeKeyCallback(id);
}

TEST_F(GameMenuTest, ItemThatPressesItsMenuAwayIsSafe)
{
	auto* menu = new GameMenu();
	GameMenu* doomed = menu;
	// The callback deletes the menu while that menu is still handling the key; doomed being null
	// afterwards shows that the callback ran.
	menu->items.push_back(new GameMenuItem(nullptr, [&doomed]() {
		delete doomed;
		doomed = nullptr;
	}));
	menu->start(GameMenuNavigationVertical, 0);
	advance(1.0);
	key(GK_ENTER);
	EXPECT_EQ(doomed, nullptr);
}

TEST_F(GameMenuTest, RefreshTextsAsksOnlyItemsWithACaptionSource)
{
	struct Captioned final : GameMenuItem
	{
		void updateCaption(DialogResource* caption) override { received.push_back(caption); }
		std::vector<DialogResource*> received;
	};
	auto* menu = new GameMenu();
	auto* with = new Captioned();
	auto* without = new Captioned();
	// Only a marker: the pointer is stored in received and never followed.
	with->captionSource = []() { return reinterpret_cast<DialogResource*>(0x10); };
	menu->items = {with, without};
	menu->refreshTexts();
	EXPECT_EQ(with->received.size(), 1u);
	EXPECT_TRUE(without->received.empty());
	delete menu;
}

TEST(GameMenuItemTest, BaseCallbacksMayBeEmpty)
{
	GameMenuItem item;
	bool done = false;
	// With no focus callback set, the function passed in is still called, and before focus()
	// returns.
	item.focus([&done]() { done = true; });
	EXPECT_TRUE(done);
	EXPECT_TRUE(item.focused);
	item.unfocus();
	EXPECT_FALSE(item.focused);
	item.press();
}

TEST(LabelMenuItemTest, FocusPulsesAndUnfocusSettlesBack)
{
	engine::Label* label = engine::Label::createWithTTF("Level", "fonts/Lumberjack.otf", 24.0f);
	// Both items below work on this one label; the reference taken here is given back at the end.
	label->retain();
	LabelMenuItem item("Level");
	item.label = label;
	item.focus(nullptr);
	EXPECT_TRUE(item.focused);
	EXPECT_NE(item.pulseScaleAction, nullptr);
	EXPECT_EQ(label->getNumberOfRunningActions(), 2);
	item.unfocus();
	EXPECT_FALSE(item.focused);
	// Still two rather than four, so the pulse's actions no longer run beside the settling ones.
	EXPECT_EQ(label->getNumberOfRunningActions(), 2) << "settling scale and fade";

	MainMenuItem caption("NEW GAME");
	caption.label = label;
	int unfocused = 0;
	caption.onUnfocus = [&unfocused]() { ++unfocused; };
	caption.focus(nullptr);
	EXPECT_FALSE(caption.focused) << "main menu captions keep no focus mark";
	// With no focus mark kept, the colour tells the state: grey while focused, white afterwards.
	EXPECT_EQ(label->getColor(), engine::Color3B::GRAY);
	caption.unfocus();
	EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
	EXPECT_EQ(unfocused, 1);
	label->release();
}
}
