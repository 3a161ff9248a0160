/*
 * Checks how the texts and dialogs of each language are read from XML into maps keyed by name.
 * Most tests write a small fixture into a language's dialog folder, load it by bare file name, and
 * let the language set in GameSettings choose the folder. The loaders return maps by value. A
 * dialog map holds raw pointers, which the test frees itself unless it hands the map to a content
 * singleton through setItems. The language and the singletons are shared by all the tests here, so
 * the fixture puts them back around each one. The last test reads the game's own files instead of
 * fixtures.
 */
#include "support/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/base/RandomHelper.h"
#include "text/CommonTextContent.h"
#include "text/DeathTextContent.h"
#include "text/DialogFileReader.h"
#include "text/DialogResource.h"
#include "text/PauseTextContent.h"
#include "text/ResourceItemText.h"
#include "text/TextKeys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

namespace
{
class TextContentsTest : public testing::Test
{
protected:
	// Runs once for the whole suite, before the first SetUp, so the settings are already
	// initialised when a test picks its language.
	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		uiFixtureRoot();
	}

	void SetUp() override { GameSettings::getInstance()->setLanguage(LanguageEn); }
	// A test may end in another language or with dialogs still held by a singleton. Destroying the
	// three contents lets the next test start from empty ones, which the pause test relies on when
	// it expects no quote before setItems.
	void TearDown() override
	{
		GameSettings::getInstance()->setLanguage(LanguageEn);
		CommonTextContent::destroyInstance();
		PauseTextContent::destroyInstance();
		DeathTextContent::destroyInstance();
	}

	// Frees a map that the test still owns. Don't use it on a map passed to setItems, since the
	// content goes on using those pointers.
	static void deleteDialogs(std::map<std::string, DialogResource*>& dialogs)
	{
		for (auto& entry : dialogs)
			delete entry.second;
		dialogs.clear();
	}

	// Gives null when the item at the index is not a text, so a caller that is unsure of the type
	// must check before it dereferences.
	static const ResourceItemText* textItem(const DialogResource* dialog, int index)
	{
		return dynamic_cast<const ResourceItemText*>(dialog->getItem(index));
	}
};

TEST_F(TextContentsTest, CommonTextsAreReadByKeyAndUnknownKeysAreEmpty)
{
	// Reading starts at the first text element, so BEFORE is passed over. From there on the tag no
	// longer matters: the other element counts too, and its TWICE replaces the earlier one.
	writeFixture("dialogs/en/fixture_common.xml", R"(<texts>
		<entry><name>BEFORE</name><value>not read</value></entry>
		<text><name>PAUSE</name><value>Pause &amp; think</value></text>
		<text><name>TWICE</name><value>first</value></text>
		<other><name>TWICE</name><value>second</value></other>
		<text><name>EMPTY</name><value/></text>
		<text><name>NO_VALUE</name></text>
		<text><value>no name</value></text>
	</texts>)");

	CommonTextContent* content = CommonTextContent::getInstance();
	content->setTexts(CommonTextContent::load("fixture_common.xml"));
	EXPECT_EQ(content->getText("PAUSE"), "Pause & think");
	EXPECT_EQ(content->getText("TWICE"), "second");
	EXPECT_EQ(content->getText("EMPTY"), "");
	EXPECT_EQ(content->getText("BEFORE"), "");
	EXPECT_EQ(content->getText("MISSING"), "");
	EXPECT_EQ(content->getText("MISSING"), "");
	// PAUSE and TWICE take two of the three places, so the incomplete entries and the two lookups
	// of MISSING may together account for just one more key.
	EXPECT_EQ(content->getTexts().size(), 3u);
}

TEST_F(TextContentsTest, MalformedFileGivesAnEmptyTableAndOneLogLine)
{
	// The inner text element is never closed. Its PAUSE entry is complete, yet it must not come
	// through: a broken file gives nothing rather than the part before the error.
	writeFixture("dialogs/en/fixture_broken.xml", "<texts><text><name>PAUSE</name><value>x</value></texts>");
	std::map<std::string, std::string> texts;
	// The table leaves the lambda through the captured reference, because loggedWhile returns the
	// messages logged during the call.
	std::vector<std::string> messages = loggedWhile([&] { texts = CommonTextContent::load("fixture_broken.xml"); });
	EXPECT_TRUE(texts.empty());
	EXPECT_EQ(messages.size(), 1u);

	std::map<std::string, DialogResource*> dialogs;
	messages = loggedWhile([&] { dialogs = readDialogFile("fixture_broken.xml"); });
	EXPECT_TRUE(dialogs.empty());
	EXPECT_EQ(messages.size(), 1u);

	// A language without the file is usual and says nothing.
	messages = loggedWhile([&] { texts = CommonTextContent::load("fixture_missing.xml"); });
	EXPECT_TRUE(texts.empty());
	EXPECT_TRUE(messages.empty());
}

// The in-memory entries are what the file entries run once they have the text: the same entries
// and the same log lines (naming the path) for a good and a broken text. An empty text, which the
// file entries never pass on, is broken too.
TEST_F(TextContentsTest, TextInMemoryReadsAsTheFileDoes)
{
	// One root holds both a text and a dialog, so the same string can feed both readers.
	const std::string kGood = "<r><text><name>K</name><value>V</value></text>"
							  "<dialog><name>D</name><items><text>Hi</text><delay>1</delay></items></dialog></r>";
	// The in-memory calls get this same path. The log lines name it, so another spelling would
	// make the two logs differ for the broken text.
	const std::string path = GameSettings::getInstance()->getLanguageDialogFolder() + "fixture_in_memory.xml";
	for (const std::string& text : {kGood, std::string("<r><text><name>K</name></r")})
	{
		writeFixture(path, text);
		std::map<std::string, std::string> fileTexts, memoryTexts;
		std::map<std::string, DialogResource*> fileDialogs, memoryDialogs;
		const std::vector<std::string> fileLog = loggedWhile([&] {
			fileTexts = CommonTextContent::load("fixture_in_memory.xml");
			fileDialogs = readDialogFile("fixture_in_memory.xml");
		});
		const std::vector<std::string> memoryLog = loggedWhile([&] {
			memoryTexts = CommonTextContent::parse(text, path);
			memoryDialogs = readDialogText(text, path);
		});
		EXPECT_EQ(memoryLog, fileLog) << text;
		EXPECT_EQ(memoryTexts, fileTexts) << text;
		// The sizes must match before the loop, where at() would throw on a name that only the
		// file reader found. For the broken text both maps are empty and the loop does nothing.
		ASSERT_EQ(memoryDialogs.size(), fileDialogs.size()) << text;
		for (const auto& entry : fileDialogs)
			EXPECT_EQ(memoryDialogs.at(entry.first)->getCount(), entry.second->getCount()) << text;
		deleteDialogs(fileDialogs);
		deleteDialogs(memoryDialogs);
	}
	EXPECT_EQ(CommonTextContent::parse(kGood, "any")["K"], "V");

	std::map<std::string, DialogResource*> dialogs;
	const std::vector<std::string> messages = loggedWhile([&] { dialogs = readDialogText("", "empty.xml"); });
	EXPECT_TRUE(dialogs.empty());
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_NE(messages[0].find("not well-formed empty.xml"), std::string::npos) << messages[0];
}

TEST_F(TextContentsTest, LanguageFolderFollowsTheSettings)
{
	writeFixture("dialogs/en/fixture_language.xml", "<texts><text><name>HELLO</name><value>Hello</value></text></texts>");
	writeFixture("dialogs/fr/fixture_language.xml", "<texts><text><name>HELLO</name><value>Bonjour</value></text></texts>");

	// The map is a temporary, so operator[] can be used on it. A missing key would give an empty
	// string here and fail the comparison rather than throw.
	EXPECT_EQ(CommonTextContent::load("fixture_language.xml")["HELLO"], "Hello");
	// The file name stays the same and only the setting changes, so load has to look up the folder
	// at every call.
	GameSettings::getInstance()->setLanguage(LanguageFr);
	EXPECT_EQ(CommonTextContent::load("fixture_language.xml")["HELLO"], "Bonjour");
	// A language without the file has no texts rather than another language's.
	GameSettings::getInstance()->setLanguage(LanguageSp);
	EXPECT_TRUE(CommonTextContent::load("fixture_language.xml").empty());
}

TEST_F(TextContentsTest, DialogFileReadsNamedDialogsOfTextItems)
{
	// The dialogs follow the rule of the common texts: intro comes before the first dialog element
	// and is skipped, page counts after it, and the nameless dialog is dropped. That leaves ONE
	// and TWO.
	writeFixture("dialogs/en/fixture_dialogs.xml", R"(<dialogs>
		<intro><name>SKIPPED</name><items><text>before the first dialog</text></items></intro>
		<dialog><name>ONE</name><items>
			<text speaker="other" charTime="0.1" size="30">abcd</text>
			<text speaker="Other" keyboard_skip="False">ef</text>
			<bogus>1</bogus>
			<text keyboard_skip="false" language="fr" marginTop="2.5">g</text>
		</items></dialog>
		<dialog><name>TWO</name><items><text>old</text></items></dialog>
		<page><name>TWO</name><items><text>new</text></items></page>
		<dialog><items><text>nameless</text></items></dialog>
	</dialogs>)");

	std::map<std::string, DialogResource*> dialogs = readDialogFile("fixture_dialogs.xml");
	ASSERT_EQ(dialogs.size(), 2u);
	const DialogResource* one = dialogs["ONE"];
	// The bogus element makes no item and takes no index, so the text "g" is item 2 although it is
	// the fourth element.
	ASSERT_EQ(one->getCount(), 3);
	EXPECT_EQ(one->getName(), "ONE");

	const ResourceItemText* first = textItem(one, 0);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->getText(), "abcd");
	EXPECT_EQ(first->speaker, DialogSpeakerOther);
	// The duration is the length times charTime: 4 characters at 0.1 make 0.4 seconds.
	EXPECT_FLOAT_EQ(first->duration, 0.4f);
	EXPECT_FLOAT_EQ(first->size, 30.0f);
	EXPECT_TRUE(first->keyboardSkip);

	const ResourceItemText* second = textItem(one, 1);
	// Attribute values are case-sensitive. "Other" is not "other", so the speaker stays the
	// player, and "False" does not switch keyboardSkip off as "false" does on the third item.
	EXPECT_EQ(second->speaker, DialogSpeakerPlayer);
	EXPECT_TRUE(second->keyboardSkip);
	EXPECT_FLOAT_EQ(second->charTime, 0.055f);

	const ResourceItemText* third = textItem(one, 2);
	EXPECT_FALSE(third->keyboardSkip);
	EXPECT_EQ(third->language, LanguageFr);
	EXPECT_FLOAT_EQ(third->marginTop, 2.5f);

	EXPECT_EQ(textItem(dialogs["TWO"], 0)->getText(), "new");
	// The item pointers above point into these dialogs, so the map is freed only after the last
	// check.
	deleteDialogs(dialogs);
}

TEST_F(TextContentsTest, RussianTextsReadFasterByDefault)
{
	writeFixture("dialogs/ru/fixture_speed.xml",
		"<dialogs><dialog><name>A</name><items><text>\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4"
		"\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9</text></items></dialog></dialogs>");
	GameSettings::getInstance()->setLanguage(LanguageRu);
	std::map<std::string, DialogResource*> dialogs = readDialogFile("fixture_speed.xml");
	ASSERT_EQ(dialogs.size(), 1u);
	// Ten letters of two UTF-8 bytes each make 20 bytes. 0.9 seconds is 0.045 a byte, against the
	// 0.055 default seen in the English fixture, which would give 1.1. The length is thus counted
	// in bytes: counted in letters, 0.9 would mean a slower 0.09 each.
	EXPECT_NEAR(textItem(dialogs["A"], 0)->duration, 0.9f, 1e-5f);
	deleteDialogs(dialogs);
}

TEST_F(TextContentsTest, PauseQuotePicksByTheSeededEngineInNameOrder)
{
	// The file order C, A, B differs from the map's order A, B, C, so an index drawn over the file
	// order would pick another quote.
	writeFixture("dialogs/en/fixture_pause.xml", R"(<dialogs>
		<dialog><name>C</name><items><text>c</text></items></dialog>
		<dialog><name>A</name><items><text>a</text></items></dialog>
		<dialog><name>B</name><items><text>b</text></items></dialog>
	</dialogs>)");
	PauseTextContent* pause = PauseTextContent::getInstance();
	EXPECT_EQ(pause->getRandomText(), nullptr);
	pause->setItems(PauseTextContent::load("fixture_pause.xml"));
	ASSERT_EQ(pause->getCount(), 3u);

	for (unsigned seed : {1u, 2u, 3u, 17u, 99u})
	{
		// The test draws the number first, then seeds again so that getRandomText draws the same
		// one. This holds only while the content makes a single draw of the same type over the
		// same range, 0 to 2 for three dialogs.
		engine::RandomHelper::seed(seed);
		const size_t expected = engine::RandomHelper::random_int<size_t>(0, 2);
		engine::RandomHelper::seed(seed);
		EXPECT_EQ(pause->getRandomText(), std::next(pause->getDialogs().begin(), expected)->second);
	}
	pause->clear();
	EXPECT_EQ(pause->getCount(), 0u);
	EXPECT_EQ(pause->getDialog("A"), nullptr);
}

TEST_F(TextContentsTest, ReplacingTheDialogsOfAContentKeepsOnlyTheNewOnes)
{
	writeFixture("dialogs/en/fixture_death.xml",
		"<dialogs><dialog><name>D1</name><items><text>x</text></items></dialog></dialogs>");
	DeathTextContent* death = DeathTextContent::getInstance();
	death->setItems(DeathTextContent::load("fixture_death.xml"));
	// The second load makes new objects under the same name D1, so the count stays 1 only if the
	// new set replaces the old one.
	death->setItems(DeathTextContent::load("fixture_death.xml"));
	ASSERT_EQ(death->getCount(), 1u);
	// Handing back what it holds must not free it.
	death->setItems(death->getDialogs());
	ASSERT_NE(death->getDialog("D1"), nullptr);
	EXPECT_EQ(textItem(death->getDialog("D1"), 0)->getText(), "x");
}

TEST_F(TextContentsTest, EveryLanguageHasEveryCommonKeyAndItsPauseAndDeathTexts)
{
	// A key added to TextKeys is checked only once it is listed here too.
	const std::string keys[] = {TextKeys::PAUSE, TextKeys::PAUSE_CONTINUE, TextKeys::PAUSE_RESTART,
		TextKeys::PAUSE_OPTIONS, TextKeys::PAUSE_MENU, TextKeys::PAUSE_CONTROLS, TextKeys::SKIP_ITEM_KEYBOARD,
		TextKeys::SKIP_ITEM_GAMEPAD, TextKeys::SKIP_VIDEO_KEY, TextKeys::SKIP_VIDEO_GAMEPAD, TextKeys::CONTINUE_LOGO,
		TextKeys::USE_GAMEPAD, TextKeys::SPIKES_DEATH_COUNT, TextKeys::EXPLOSION_DEATH_COUNT,
		TextKeys::MONSTERS_DEATH_COUNT, TextKeys::TRAP_DEATH_COUNT, TextKeys::TOTAL_DEATH_COUNT,
		TextKeys::BLOOD_DROPS_COUNT};
	for (int language : {LanguageRu, LanguageEn, LanguageGe, LanguageKg, LanguageFr, LanguageSp, LanguageCh})
	{
		GameSettings::getInstance()->setLanguage(language);
		const std::map<std::string, std::string> texts = CommonTextContent::load("common_texts.xml");
		for (const std::string& key : keys)
		{
			auto found = texts.find(key);
			// A missing key ends the whole test, because the next line dereferences the iterator.
			ASSERT_NE(found, texts.end()) << key << " in language " << language;
			EXPECT_FALSE(found->second.empty()) << key << " in language " << language;
		}

		for (const char* file : {"pause_texts.xml", "death_texts.xml"})
		{
			std::map<std::string, DialogResource*> dialogs = readDialogFile(file);
			EXPECT_FALSE(dialogs.empty()) << file << " in language " << language;
			for (auto& entry : dialogs)
			{
				ASSERT_GT(entry.second->getCount(), 0) << entry.first;
				EXPECT_NE(textItem(entry.second, 0), nullptr) << entry.first;
			}
			deleteDialogs(dialogs);
		}
	}
}
} // namespace
