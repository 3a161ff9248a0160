/*
 * Loads the dialog and credits files in seven languages and checks that the ids asked for exist
 * and have the same shape as in English. The current language is shared state in GameSettings, so
 * each check selects it before loading. Most tests only list files and ids and leave the work to
 * expectEveryLanguageHas().
 */
#include "support/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "text/AuthorsPageResource.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/ResourceItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A new language must be added here to be checked, and the count of language names in the settings
// test must grow with it.
const int kLanguages[] = {LanguageRu, LanguageEn, LanguageGe, LanguageKg, LanguageFr, LanguageSp, LanguageCh};

struct FileIds
{
	const char* file;
	std::vector<std::string> ids;
	/// The kind every dialog of the file starts with.
	int firstKind;
};

class DialogContentTest : public testing::Test
{
protected:
	static void SetUpTestSuite() { GameSettings::getInstance()->init(); }
	// Runs after failed tests too, so the language left by a loop does not leak into the next
	// test.
	void TearDown() override { GameSettings::getInstance()->setLanguage(LanguageEn); }

	// Every id present in every language, starting with the kind its readers expect (-1: any), and
	// every language listing the same kinds in the same order (the language switch pairs them item
	// by item).
	static void expectEveryLanguageHas(const FileIds& expected)
	{
		// English is loaded once into its own manager and stays as the reference while the loop
		// switches languages.
		GameSettings::getInstance()->setLanguage(LanguageEn);
		DialogResourcesManager english(expected.file);
		english.loadDialogResources();
		for (int language : kLanguages)
		{
			GameSettings::getInstance()->setLanguage(language);
			DialogResourcesManager manager(expected.file);
			manager.loadDialogResources();
			for (const std::string& id : expected.ids)
			{
				SCOPED_TRACE(std::string(expected.file) + " " + id + " language " + std::to_string(language));
				const DialogResource* dialog = manager.getDialog(id);
				// A failed ASSERT leaves only this helper: the file's remaining ids and languages
				// are skipped, but the calling test goes on with its next file.
				ASSERT_NE(dialog, nullptr);
				ASSERT_GT(dialog->getCount(), 0);
				if (expected.firstKind >= 0)
				{
					EXPECT_EQ(dialog->getItem(0)->getType(), expected.firstKind);
				}
				const DialogResource* reference = english.getDialog(id);
				// Equal counts are required first, because the loop below uses one index for both
				// dialogs.
				ASSERT_EQ(dialog->getCount(), reference->getCount());
				for (int i = 0; i < dialog->getCount(); ++i)
					EXPECT_EQ(dialog->getItem(i)->getType(), reference->getItem(i)->getType());
			}
		}
	}
};

TEST_F(DialogContentTest, MenuAndOptionsTextsExistInEveryLanguage)
{
	expectEveryLanguageHas({"acts.xml",
		{"LOGO", "CONTINUES", "NEW_GAME_HARDCORE", "NEW_GAME", "CHOISE_CHAPTER", "OPTIONS", "AUTORS", "STATISTIC",
			"EXIT", "DEVELOPER", "NEW_GAME_MESSAGE", "HARDCORE_MOD", "EXIT_MESSAGE"},
		ResourceItemTypeStyledText});
	expectEveryLanguageHas({"settingsMenu.xml",
		{"LANGUAGES", "VOLUME_ALL", "VOLUME_EFFECTS", "VOLUME_MUSIC", "VIBRATION", "CONTROL_TYPE", "SCREEN",
			"DEATH_COUNTER", "GRAPHICS", "VSYNC", "OPTIONS_MESSAGE"},
		ResourceItemTypeStyledText});

	// The helper ends on the last language of its list, so these counts are read in that one; its
	// comparison with English covers the others.
	DialogResourcesManager settings("settingsMenu.xml");
	settings.loadDialogResources();
	// One language name per language, then at least three graphics presets.
	EXPECT_EQ(settings.getDialog("LANGUAGES")->getCount(), 1 + 7);
	EXPECT_GE(settings.getDialog("GRAPHICS")->getCount(), 1 + 3);
}
TEST_F(DialogContentTest, ChapterOneLevelsHaveEveryDialogTheirScriptsName)
{
	// The dialogs here may open with different kinds of item, so -1 turns off the check of the
	// first one.
	const FileIds levels[] = {
		{"level1.xml",
			{"INTRO_DIALOG", "RUN_CONTROLL_DIALOG", "ENTER_PARK_DIALOG", "DRY_ROSE_DIALOG", "DRY_ROSE_GROWING_DIALOG",
				"TELESCOPE_DIALOG", "DRY_TREE_FIRST_DIALOG", "DRY_TREE_SECOND_DIALOG", "LIGHTHOUSE_DIALOG"},
			-1},
		{"level2.xml",
			{"ONE", "TELESCOPE", "BROKEN_CRANE_DIALOG", "BOOM_PLACE_DIALOG", "OTHER_DIALOG_2", "LIGHTHOUSE_DIALOG"}, -1},
		{"level3.xml", {"MOON_DIALOG", "LIGHTHOUSE_DIALOG"}, -1},
		{"level4.xml",
			{"FIRST_JUMP_MUSHROOM_DIALOG", "PUSHER_BROKEN_DIALOG", "STUCK_BATTERY_DIALOG", "FINAL_LIGHT_HOUSE_DIALOG"},
			-1},
		{"level5.xml", {"OTHER_DIALOG", "CATCHER_BATTERY_DIALOG", "KEY_PLACE_DIALOG_GET", "LIGHTHOUSE_DIALOG"}, -1},
		{"level6.xml", {"LIGHTHOUSE_FINISH_DIALOG"}, -1},
		{"level7.xml", {"ANOTHER_PLAYER_DIALOG"}, -1},
		{"hospital1.xml", {"DOOR_DIALOG", "CARD_ACT_DIALOG"}, -1},
		{"hospital2.xml", {"DOOR_DIALOG", "TABLE_ACT_DIALOG"}, -1},
	};
	for (const FileIds& level : levels)
		expectEveryLanguageHas(level);
}

TEST_F(DialogContentTest, ControlTextsAndCreditsExistInEveryLanguage)
{
	expectEveryLanguageHas({"controls.xml",
		{"action", "attack_fast", "attack_slow", "dash", "inventory", "jump", "light", "pause", "run", "walk",
			"inventory_mouse", "attack_slow_mouse", "attack_fast_mouse", "action_mouse"},
		ResourceItemTypeText});
	// Every language runs the credits through as many pages as the English ones.
	GameSettings::getInstance()->setLanguage(LanguageEn);
	auto english = AuthorsPageResource::loadPages("authors.xml");
	// Taken before the pages are deleted, which the caller of loadPages() has to do itself.
	const size_t englishPages = english.size();
	for (auto& page : english)
		delete page.second;
	// Without this, credits that load as empty in all languages would pass the comparison below.
	EXPECT_GT(englishPages, 3u);
	for (int language : kLanguages)
	{
		GameSettings::getInstance()->setLanguage(language);
		auto pages = AuthorsPageResource::loadPages("authors.xml");
		EXPECT_EQ(pages.size(), englishPages) << language;
		for (auto& page : pages)
		{
			// An EXPECT lets the loop go on after a failure, so the page is still deleted.
			EXPECT_GT(page.second->getCount(), 0) << page.first;
			delete page.second;
		}
	}
}
} // namespace
