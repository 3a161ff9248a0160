// The menu planet driven as a player drives it: keys and pad buttons go into SDL's queue and reach
// the menus through the engine's routing, frame by frame; the tests look at what the screen shows.
#include "../UiPlayerInput.h"

#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "objects/setpieces/Lighthouse.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "support/UiTestSupport.h"
#include "ui/credits/AuthorsView.h"
#include "ui/menu/GameMenuGameScene.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/GameMenuWorld.h"
#include "ui/menu/LevelsMenuItem.h"
#include "ui/menu/LevelsMenuLayer.h"
#include "ui/menu/MainMenuItem.h"
#include "ui/menu/MenuTestSupport.h"
#include "ui/options/LabelOptionItem.h"
#include "ui/options/OptionsView.h"
#include "view/camera/BaseCameraPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace menubyplayer
{
bool menuFileExists(const std::string& path)
{
	struct stat info;
	return ::stat(path.c_str(), &info) == 0;
}

class MenuByPlayerTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(input.ready()) << SDL_GetError();
		UiPlayerInput::restartControllers();
		LevelsInfo::destroyInstance();
		LevelsInfo::getInstance()->getStorage()->removeFile();
		GameSettings* settings = GameSettings::getInstance();
		// The language folders and fonts, as at the game's start.
		settings->init();
		settings->setDebugMode(false);
		settings->setGameComplite(false);
		settings->setLanguage(LanguageEn);
		settings->setControllerType(CONTROLLER_TYPE_KEYBOARD);
		GameMenuLogic::setLevelStarter([this](LevelSceneInfo* level) { started.push_back(level); });
		GameMenuLogic::setQuitter([]() {});
	}
	void TearDown() override
	{
		GameMenuLogic::setLevelStarter(nullptr);
		GameMenuLogic::setQuitter(nullptr);
		GameSettings::getInstance()->setLanguage(LanguageEn);
		LevelsInfo::destroyInstance();
	}

	/// Marks the first count rows completed and the next one opened (no table is saved, so the
	/// menu's read of it keeps these).
	static void completeLevels(size_t count)
	{
		std::vector<LevelSceneInfo*> rows = LevelsInfo::getInstance()->getLevels();
		for (size_t i = 0; i < rows.size(); ++i)
		{
			rows[i]->getLevelInfo()->setCompleted(i < count);
			rows[i]->getLevelInfo()->setOpened(i <= count);
		}
	}

	GameMenuLogic* buildMenu()
	{
		GameMenuLogic* logic = buildMenuLevel(stepper);
		if (logic)
			wait(1.0f);
		return logic;
	}

	/// Frames as the game runs them: the frame's events pumped, then the frame.
	void wait(float seconds)
	{
		const int count = static_cast<int>(seconds * 60.0f) + 1;
		for (int i = 0; i < count; ++i)
		{
			UiPlayerInput::pump();
			advance(1.0 / 60.0);
			stepper.step();
		}
	}
	/// A key pressed for a few frames and let go, then the menu's gate passes.
	void tap(const std::string& name, float held = 0.05f)
	{
		input.key(name, true);
		wait(held);
		input.key(name, false);
		wait(0.3f);
	}
	void tapPad(SDL_GameControllerButton which)
	{
		input.button(which, true);
		wait(0.05f);
		input.button(which, false);
		wait(0.3f);
	}
	/// Down until the main entry of that key has the focus.
	void moveToEntry(GameMenuLogic* logic, const std::string& key)
	{
		const std::vector<std::string>& keys = logic->getMainEntryKeys();
		const auto found = std::find(keys.begin(), keys.end(), key);
		ASSERT_NE(found, keys.end()) << key;
		const int index = static_cast<int>(found - keys.begin());
		for (int guard = 0; logic->getMainMenu()->current != index && guard < 12; ++guard)
			tap("Down");
		ASSERT_EQ(logic->getMainMenu()->current, index) << key;
	}
	static std::string caption(GameMenuLogic* logic, int entry)
	{
		auto* item = dynamic_cast<MainMenuItem*>(logic->getMainMenu()->items.at(static_cast<size_t>(entry)));
		return item && item->label ? item->label->getString() : std::string();
	}

	UiPlayerInput input;
	FrameStepper stepper;
	std::vector<LevelSceneInfo*> started;
};

TEST_F(MenuByPlayerTest, TheMenuLighthouseStandsWorking)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	auto* lighthouse = dynamic_cast<Lighthouse*>(logic->getLighthouse());
	ASSERT_NE(lighthouse, nullptr);
	EXPECT_EQ(lighthouse->getLighthouseState(), 3);
	ASSERT_NE(lighthouse->getSkeleton(), nullptr);
}

// Chapters: the strip fades in over the dimmed entries, Down moves over it (the strip scrolls the
// focused picture to the centre and the camera flies to its chapter) and Enter starts the level
// from its beginning once the frame's press has played.
TEST_F(MenuByPlayerTest, ChaptersMoveOverTheStripAndEnterStartsTheLevel)
{
	completeLevels(12);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	moveToEntry(logic, "CHOISE_CHAPTER");
	tap("Return");
	EXPECT_EQ(logic->getMenuState(), GameMenuLogic::MenuState::Chapters);
	EXPECT_FALSE(logic->getMainMenu()->enabled);
	EXPECT_TRUE(logic->getLevelsMenu()->enabled);
	EXPECT_EQ(logic->getLevelsLayer()->getOpacity(), 255);
	EXPECT_EQ(logic->getMainLayer()->getOpacity(), 70) << "the entries dim behind the strip";

	GameMenu* strip = logic->getLevelsMenu();
	const std::vector<LevelSceneInfo*> rows = LevelsInfo::getInstance()->getLevels();
	// Down to the first level of the second chapter.
	size_t target = 0;
	while (target < rows.size() && rows[target]->getLevelInfo()->getChapter() == 0)
		++target;
	ASSERT_LT(target, 12u);
	for (size_t i = 0; i < target; ++i)
		tap("Down");
	ASSERT_EQ(strip->current, static_cast<int>(target));
	auto* item = static_cast<LevelsMenuItem*>(strip->items[target]);
	EXPECT_EQ(item->getName(), rows[target]->getLevelInfo()->getName());
	EXPECT_EQ(item->getState(), LevelsMenuItemState::SelectedUnlocked);
	EXPECT_EQ(static_cast<LevelsMenuItem*>(strip->items[0])->getState(), LevelsMenuItemState::UnselectedUnlocked);
	EXPECT_FLOAT_EQ(logic->getLevelsLayer()->getContent()->getPositionY(), -item->getFrame()->getPositionY())
		<< "the focused picture sits at the centre";
	EXPECT_EQ(logic->getCameraPointMenu()->current, 1) << "the camera flies to the chapter";
	EXPECT_TRUE(logic->getChapterPoint(1)->isActive());

	const std::string checkpoint = rows[target]->getLevelInfo()->getSaveFilePath();
	std::ofstream(checkpoint) << "x";
	tap("Return");
	EXPECT_TRUE(started.empty()) << "the level waits for the frame's press";
	wait(1.0f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], rows[target]);
	EXPECT_FALSE(menuFileExists(checkpoint)) << "a chosen level starts from its beginning";
	EXPECT_EQ(item->getState(), LevelsMenuItemState::Pressed);
}

// Escape leaves the strip for the main entries, which come back whole.
TEST_F(MenuByPlayerTest, EscapeLeavesTheStripForTheMainEntries)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	moveToEntry(logic, "CHOISE_CHAPTER");
	tap("Return");
	ASSERT_TRUE(logic->getLevelsMenu()->enabled);
	tap("Escape");
	wait(0.5f);
	EXPECT_FALSE(logic->getLevelsMenu()->enabled);
	EXPECT_TRUE(logic->getMainMenu()->enabled);
	EXPECT_EQ(logic->getLevelsLayer()->getOpacity(), 0);
	EXPECT_EQ(logic->getMainLayer()->getOpacity(), 255);
	EXPECT_EQ(logic->getMainEntryKeys()[static_cast<size_t>(logic->getMainMenu()->current)], "CHOISE_CHAPTER");
}

// Options: the view opens over the dimmed entries and takes the keys; Escape hands them back.
TEST_F(MenuByPlayerTest, OptionsOpenWithEnterAndEscapeComesBack)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	moveToEntry(logic, "OPTIONS");
	tap("Return");
	wait(0.3f);
	OptionsView* options = logic->getOptionsView();
	ASSERT_NE(options, nullptr);
	EXPECT_EQ(logic->getMenuState(), GameMenuLogic::MenuState::Options);
	EXPECT_TRUE(options->getSectionList()->enabled);
	EXPECT_FALSE(logic->getMainMenu()->enabled);
	EXPECT_EQ(options->getViewLayer()->getOpacity(), 255);

	tap("Escape");
	wait(0.5f);
	EXPECT_FALSE(options->getSectionList()->enabled);
	EXPECT_EQ(options->getViewLayer()->getOpacity(), 0);
	EXPECT_TRUE(logic->getMainMenu()->enabled);
	EXPECT_EQ(logic->getMainLayer()->getOpacity(), 255);
}

// The language chosen in the options re-captions the main entries at once.
TEST_F(MenuByPlayerTest, ALanguageChosenInTheOptionsRecaptionsTheEntries)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	const std::string english = caption(logic, 0);
	ASSERT_FALSE(english.empty());
	moveToEntry(logic, "OPTIONS");
	tap("Return");
	tap("Return");      // into the language section
	tap("Left", 0.3f);  // English -> Russian, held as a player holds it
	tap("Return");
	tap("Return");      // Yes
	ASSERT_EQ(GameSettings::getInstance()->getLanguage(), LanguageRu);
	EXPECT_NE(caption(logic, 0), english);
	EXPECT_EQ(caption(logic, 0), "Новая игра") << "the first entry in the new language";
}

// Every language of the list, chosen as a player chooses it: the list names the seven languages in
// their ids' order, and stepping to one and confirming sets that language and re-captions the first
// entry in it. English is reached from Russian, every other language from English.
struct MenuLanguageCase
{
	const char* name;
	int language;
	int from;
	const char* newGame;
};

class MenuLanguageTest : public MenuByPlayerTest, public testing::WithParamInterface<MenuLanguageCase>
{
protected:
	// The choice was saved: the tests after this one start in English again.
	void TearDown() override
	{
		GameSettings::getInstance()->setLanguage(LanguageEn);
		GameSettings::getInstance()->saveSettings();
		MenuByPlayerTest::TearDown();
	}
};

TEST_P(MenuLanguageTest, ChoosingItSetsTheLanguageAndItsCaptions)
{
	const MenuLanguageCase& c = GetParam();
	const std::vector<std::string> names = {"Русский", "English", "Deutsch", "Кыргызча", "Français", "Español", "中文"};
	GameSettings::getInstance()->setLanguage(c.from);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	const std::string before = caption(logic, 0);
	moveToEntry(logic, "OPTIONS");
	tap("Return");
	tap("Return"); // into the language section
	OptionsView* options = logic->getOptionsView();
	ASSERT_NE(options, nullptr);
	auto* list = dynamic_cast<LabelOptionItem*>(options->findEntry("LANGUAGES"));
	ASSERT_NE(list, nullptr);
	EXPECT_EQ(list->getLabels(), names);
	EXPECT_EQ(list->getValue(), c.from);
	for (int step = c.from; step < c.language; ++step)
		tap("Right", 0.3f);
	for (int step = c.from; step > c.language; --step)
		tap("Left", 0.3f);
	EXPECT_EQ(list->getValueText(), names[static_cast<size_t>(c.language)]);
	tap("Return");
	tap("Return"); // Yes
	EXPECT_EQ(GameSettings::getInstance()->getLanguage(), c.language);
	EXPECT_EQ(caption(logic, 0), c.newGame);
	EXPECT_NE(caption(logic, 0), before);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuLanguageTest,
	testing::Values(
		MenuLanguageCase{"Russian", LanguageRu, LanguageEn, "Новая игра"},
		MenuLanguageCase{"English", LanguageEn, LanguageRu, "New game"},
		MenuLanguageCase{"German", LanguageGe, LanguageEn, "Neues Spiel"},
		MenuLanguageCase{"Kyrgyz", LanguageKg, LanguageEn, "Жаңы оюн"},
		MenuLanguageCase{"French", LanguageFr, LanguageEn, "Nouvelle partie"},
		MenuLanguageCase{"Spanish", LanguageSp, LanguageEn, "Nueva partida"},
		MenuLanguageCase{"Chinese", LanguageCh, LanguageEn, "新游戏"}),
	[](const testing::TestParamInfo<MenuLanguageCase>& info) { return std::string(info.param.name); });

// Authors: the credits run over the hidden entries; Escape ends them and the entries return.
TEST_F(MenuByPlayerTest, AuthorsRunTheCreditsAndEscapeEndsThem)
{
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	moveToEntry(logic, "AUTORS");
	tap("Return");
	wait(0.5f);
	AuthorsView* authors = logic->getAuthorsView();
	ASSERT_NE(authors, nullptr);
	EXPECT_EQ(logic->getMenuState(), GameMenuLogic::MenuState::Authors);
	EXPECT_EQ(authors->getPageState(), 1) << "a page shows";
	ASSERT_NE(authors->getPageNode(), nullptr);
	EXPECT_GT(authors->getPageNode()->getOpacity(), 0);
	EXPECT_EQ(logic->getMainLayer()->getOpacity(), 0) << "the entries go completely";
	EXPECT_FALSE(logic->getMainMenu()->enabled);

	tap("Escape");
	wait(0.6f);
	EXPECT_TRUE(logic->getMainMenu()->enabled);
	EXPECT_EQ(logic->getMainLayer()->getOpacity(), 255);
}

// The same strip from a pad: d-pad down, A to open and to press, as the player's thumb does.
TEST_F(MenuByPlayerTest, APadOpensChaptersAndStartsALevel)
{
	ASSERT_TRUE(input.attachPad()) << SDL_GetError();
	completeLevels(3);
	GameMenuLogic* logic = buildMenu();
	ASSERT_NE(logic, nullptr);
	wait(0.2f);
	const std::vector<std::string>& keys = logic->getMainEntryKeys();
	const int chapters = static_cast<int>(std::find(keys.begin(), keys.end(), "CHOISE_CHAPTER") - keys.begin());
	for (int guard = 0; logic->getMainMenu()->current != chapters && guard < 12; ++guard)
		tapPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
	ASSERT_EQ(logic->getMainMenu()->current, chapters);
	EXPECT_EQ(GameSettings::getInstance()->getControllerType(), CONTROLLER_TYPE_SDL);
	tapPad(SDL_CONTROLLER_BUTTON_A);
	ASSERT_TRUE(logic->getLevelsMenu()->enabled);
	tapPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
	tapPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
	ASSERT_EQ(logic->getLevelsMenu()->current, 2);
	tapPad(SDL_CONTROLLER_BUTTON_A);
	wait(1.0f);
	ASSERT_EQ(started.size(), 1u);
	EXPECT_EQ(started[0], LevelsInfo::getInstance()->getLevels()[2]);

	// B from the main entries' panels comes back, as Escape does.
	tapPad(SDL_CONTROLLER_BUTTON_B);
}
} // namespace menubyplayer
