#include "ui/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "ui/text/DialogResource.h"
#include "ui/text/DialogResourcesManager.h"
#include "ui/text/ResourceItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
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
	void TearDown() override { GameSettings::getInstance()->setLanguage(LanguageEn); }

	// Every id present in every language, starting with the kind its readers expect, and every
	// language listing the same kinds in the same order (the language switch pairs them item by item).
	static void expectEveryLanguageHas(const FileIds& expected)
	{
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
				ASSERT_NE(dialog, nullptr);
				ASSERT_GT(dialog->getCount(), 0);
				EXPECT_EQ(dialog->getItem(0)->getType(), expected.firstKind);
				const DialogResource* reference = english.getDialog(id);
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

	DialogResourcesManager settings("settingsMenu.xml");
	settings.loadDialogResources();
	// One language name per language, then at least three graphics presets.
	EXPECT_EQ(settings.getDialog("LANGUAGES")->getCount(), 1 + 7);
	EXPECT_GE(settings.getDialog("GRAPHICS")->getCount(), 1 + 3);
}
} // namespace
