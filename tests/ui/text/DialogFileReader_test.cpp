/*
 * Checks how dialog XML turns into typed items, common texts, pause quotes and credits pages. The
 * tests write or reuse fixture files, or name one that does not exist, then load them through
 * DialogResourcesManager or a static load function and compare the result with values worked out
 * by hand from the XML. Files are found in the folder of the language held by GameSettings, so the
 * language must be set before loading. That settings object is shared by the tests, which is why
 * the fixture class resets it after each one.
 */
#include "ui/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "input/GameKeyCode.h"
#include "text/AuthorsPageResource.h"
#include "text/CommonTextContent.h"
#include "text/DialogFileReader.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/PauseTextContent.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemDelay.h"
#include "text/items/ResourceItemHintAnimation.h"
#include "text/items/ResourceItemSprite.h"
#include "text/items/ResourceItemStyledText.h"
#include "text/items/ResourceItemStyledTextLayer.h"
#include "text/items/ResourceItemSwitch.h"
#include "text/items/ResourceItemSwitchBranch.h"
#include "text/items/ResourceItemWaitingKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every item kind of the format, with the attributes that change defaults.
const char* kEveryKind = R"(<dialogs>
	<junk><name>BEFORE</name><items><text>never read</text></items></junk>
	<dialog><name>ALL</name><items>
		<text>Hello</text>
		<text speaker="other" charTime="0.1" size="30" marginTop="4" marginBottom="6" language="ru">Hi</text>
		<text speaker="None" keyboard_skip="TRUE">Odd case</text>
		<text speaker="none" keyboard_skip="false">x</text>
		<animation><file>Creature/skeleton</file><name>Idle</name><scale>0.5</scale></animation>
		<hint language="zz"><file>Hints/skeleton</file><name>Movement</name><scale>0.7</scale></hint>
		<delay>1.5</delay>
		<waiting_key><first>ENTER</first><key>CONTROLLER_X</key><other>LEFT_CTRL</other><key>NOPE</key></waiting_key>
		<waiting_key keyboard_skip="true"><k>E_KEY_CODE</k></waiting_key>
		<styled_text_item><caption_text>New game</caption_text><font>Lumberjack.otf</font><font_size>40</font_size><position_x>12.5</position_x><position_y>-3</position_y></styled_text_item>
		<styled_text_item><caption_text>Half</caption_text><font>f.otf</font><font_size>10</font_size><position_x>7</position_x></styled_text_item>
		<styled_text_layer><font>f.otf</font><font_size>20</font_size><lines><l>One</l><l/><l>Three</l></lines></styled_text_layer>
		<switch id="Control"><switchitem value="Keyboard"><text>Press E</text></switchitem><ignored/><switchitem value="Gamepad"><text>Press X</text><delay>2</delay></switchitem></switch>
		<sprite><file>textures/dialog/frame.png</file><scale>0.5</scale></sprite>
		<unknown>skipped</unknown>
	</items></dialog>
	<other><name>TWICE</name><items><text>first</text></items></other>
	<dialog><name>TWICE</name><items><text>second</text></items></dialog>
	<dialog><items><text>no name</text></items></dialog>
</dialogs>)";

class DialogFileReaderTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		uiFixtureRoot();
		writeFixture("dialogs/en/fixture_every_kind.xml", kEveryKind);
		writeFixture("dialogs/ru/fixture_every_kind.xml", kEveryKind);
	}
	// Runs even when an ASSERT leaves a test early, so the Russian set by one test cannot leak
	// into the next, which expects its files under dialogs/en.
	void TearDown() override { GameSettings::getInstance()->setLanguage(LanguageEn); }

	// Fetches an item as the concrete type T. The dynamic_cast gives null when the item is of
	// another kind, so an ASSERT_NE on the result also checks the kind. The dialog itself must not
	// be null, because it is dereferenced at once.
	template <typename T>
	static T* item(const DialogResource* dialog, int index)
	{
		return dynamic_cast<T*>(dialog->getItem(index));
	}
};

// Loads the big fixture once and walks through "ALL" by item index. The indexes follow the order
// of the elements in kEveryKind, so inserting an element there shifts the numbers used below and
// in SwitchesPickTheirBranchOrTheFirst.
TEST_F(DialogFileReaderTest, EveryItemKindIsReadWithItsDefaults)
{
	DialogResourcesManager manager("fixture_every_kind.xml");
	manager.loadDialogResources();
	// Two entries remain: "ALL" and "TWICE". The element ahead of the first <dialog> is not read,
	// the two "TWICE" share one entry, and the dialog without a name adds none.
	ASSERT_EQ(manager.getDialogs().size(), 2u);
	EXPECT_EQ(manager.getDialog("BEFORE"), nullptr);
	const DialogResource* all = manager.getDialog("ALL");
	ASSERT_NE(all, nullptr);
	// The fixture lists 15 elements; <unknown> makes no item, which leaves 14. Stopping here on a
	// mismatch also keeps the index into kinds below within its 14 values.
	ASSERT_EQ(all->getCount(), 14);

	// One type number per item in file order: four texts, animation, hint, delay, two waiting
	// keys, two styled texts, the layer, the switch and the sprite.
	const std::vector<int> kinds = {0, 0, 0, 0, 1, 2, 3, 4, 4, 5, 5, 6, 7, 8};
	for (int i = 0; i < all->getCount(); ++i)
		EXPECT_EQ(all->getItem(i)->getType(), kinds[static_cast<size_t>(i)]) << "item " << i;

	// Expected fields of one <text> item, with index being its place in "ALL".
	struct TextCase
	{
		int index;
		std::string text;
		int speaker;
		float charTime;
		float size;
		bool skip;
		int language;
	};
	// Attribute values are matched by exact case: speaker="None" falls back to the player, while
	// "none" gives DialogSpeakerNone. Skipping stays on unless the attribute says "false". A text
	// without a language attribute gets 7, and "ru" gets 0.
	const TextCase texts[] = {
		{0, "Hello", DialogSpeakerPlayer, 0.055f, 24.0f, true, 7},
		{1, "Hi", DialogSpeakerOther, 0.1f, 30.0f, true, 0},
		{2, "Odd case", DialogSpeakerPlayer, 0.055f, 24.0f, true, 7},
		{3, "x", DialogSpeakerNone, 0.055f, 24.0f, false, 7},
	};
	for (const TextCase& expected : texts)
	{
		SCOPED_TRACE(expected.index);
		auto* text = item<ResourceItemText>(all, expected.index);
		ASSERT_NE(text, nullptr);
		EXPECT_EQ(text->getText(), expected.text);
		EXPECT_EQ(text->speaker, expected.speaker);
		EXPECT_FLOAT_EQ(text->charTime, expected.charTime);
		// Duration is the text's length in bytes times the time per character: "Hello" takes 5 *
		// 0.055 = 0.275 and "Hi" takes 2 * 0.1 = 0.2.
		EXPECT_FLOAT_EQ(text->duration, expected.text.size() * expected.charTime);
		EXPECT_FLOAT_EQ(text->getFontSize(), expected.size);
		EXPECT_EQ(text->keyboardSkip, expected.skip);
		EXPECT_EQ(text->language, expected.language);
	}
	EXPECT_FLOAT_EQ(all->getItem(1)->marginTop, 4.0f);
	EXPECT_FLOAT_EQ(all->getItem(1)->marginBottom, 6.0f);

	auto* hint = item<ResourceItemHintAnimation>(all, 5);
	ASSERT_NE(hint, nullptr);
	EXPECT_EQ(hint->file, "Hints/skeleton");
	EXPECT_EQ(hint->animationName, "Movement");
	EXPECT_FLOAT_EQ(hint->scale, 0.7f);
	// The unknown code "zz" ends up at 7, the same value as a text that names no language.
	EXPECT_EQ(hint->language, 7);
	EXPECT_EQ(hint->keyboardScheme, 2);
	EXPECT_EQ(item<ResourceItemSkeletonAnimation>(all, 4)->file, "Creature/skeleton");
	EXPECT_FLOAT_EQ(item<ResourceItemDelay>(all, 6)->seconds, 1.5f);

	auto* waiting = item<ResourceItemWaitingKey>(all, 7);
	// Keys keep the file's order and are read from children of differing names, here <first> and
	// <key>. Four children give three entries, the last of them 0, so the list can be shorter than
	// the element.
	EXPECT_EQ(waiting->getKeys(), (std::vector<int>{GK_ENTER, GK_PAD_X, 0}));
	// Waiting keys start out not skippable, the reverse of texts; the next item turns skipping on
	// with "true".
	EXPECT_FALSE(waiting->keyboardSkip);
	EXPECT_TRUE(all->getItem(8)->keyboardSkip);

	auto* styled = item<ResourceItemStyledText>(all, 9);
	EXPECT_EQ(styled->getCaption(), "New game");
	EXPECT_EQ(styled->getFont(), "Lumberjack.otf");
	EXPECT_FLOAT_EQ(styled->getFontSize(), 40.0f);
	EXPECT_FLOAT_EQ(styled->getPosition().x, 12.5f);
	EXPECT_FLOAT_EQ(styled->getPosition().y, -3.0f);
	// This item gives position_x 7 but no position_y, and x still reads 0: the position is taken
	// only when both coordinates are there.
	EXPECT_FLOAT_EQ(item<ResourceItemStyledText>(all, 10)->getPosition().x, 0.0f);

	auto* layer = item<ResourceItemStyledTextLayer>(all, 11);
	// The empty <l/> becomes a single space instead of vanishing, so the layer still has three
	// lines and "Three" stays third.
	EXPECT_EQ(layer->lines, (std::vector<std::string>{"One", " ", "Three"}));
	EXPECT_FLOAT_EQ(layer->getFontSize(), 20.0f);

	auto* choice = item<ResourceItemSwitch>(all, 12);
	EXPECT_EQ(choice->getId(), "Control");
	// The <ignored/> element between the two branches does not become a branch, so "Gamepad" is at
	// index 1.
	ASSERT_EQ(choice->branches.size(), 2u);
	EXPECT_EQ(choice->branches[1]->value, "Gamepad");
	EXPECT_EQ(choice->branches[1]->items.size(), 2u);

	auto* sprite = item<ResourceItemSprite>(all, 13);
	EXPECT_EQ(sprite->file, "textures/dialog/frame.png");
	EXPECT_FLOAT_EQ(sprite->scale, 0.5f);

	// Typed, bounds-checked access for readers that expect a kind at a place.
	EXPECT_EQ(all->getItemAs<ResourceItemText>(0), all->getItem(0));
	// Null covers a wrong kind as well as an index just below or just past the valid range 0 to
	// 13.
	EXPECT_EQ(all->getItemAs<ResourceItemStyledText>(0), nullptr);
	EXPECT_EQ(all->getItemAs<ResourceItemText>(-1), nullptr);
	EXPECT_EQ(all->getItemAs<ResourceItemText>(all->getCount()), nullptr);

	// A later dialog of one name replaces the earlier, whatever the earlier element is called.
	EXPECT_EQ(item<ResourceItemText>(manager.getDialog("TWICE"), 0)->getText(), "second");
}

// The time per character depends on the language at load: charTime="0" gives the Russian default
// of 0.045, against 0.055 for the English texts above.
TEST_F(DialogFileReaderTest, RussianTextsTypeFaster)
{
	GameSettings::getInstance()->setLanguage(LanguageRu);
	writeFixture("dialogs/ru/fixture_cyrillic.xml",
		"<d><dialog><name>A</name><items><text charTime=\"0\">\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "
		"\xD0\xBC\xD0\xB8\xD1\x80!</text></items></dialog></d>");
	DialogResourcesManager manager("fixture_cyrillic.xml");
	manager.loadDialogResources();
	auto* text = item<ResourceItemText>(manager.getDialog("A"), 0);
	ASSERT_NE(text, nullptr);
	EXPECT_FLOAT_EQ(text->charTime, 0.045f);
	// Bytes, not letters: nine Cyrillic letters count twice, the space and "!" once.
	EXPECT_FLOAT_EQ(text->duration, 20 * 0.045f);
}

// A file that cannot be found is an ordinary empty result for each loader: lookups return null or
// an empty string, and no caller needs to check the load first.
TEST_F(DialogFileReaderTest, MissingFilesGiveEmptyTables)
{
	DialogResourcesManager manager("no_such_file.xml");
	manager.loadDialogResources();
	EXPECT_TRUE(manager.getDialogs().empty());
	EXPECT_EQ(manager.getDialog("ANY"), nullptr);
	// The repeated lookup makes sure that a first miss does not change the answer to the second.
	EXPECT_EQ(manager.getDialog("ANY"), nullptr);

	CommonTextContent common;
	common.setTexts(CommonTextContent::load("no_such_file.xml"));
	EXPECT_EQ(common.getText("PAUSE"), "");

	PauseTextContent pause;
	pause.setItems(PauseTextContent::load("no_such_file.xml"));
	EXPECT_EQ(pause.getRandomText(), nullptr);
	EXPECT_EQ(pause.getRandomQuote(), "");
	EXPECT_TRUE(AuthorsPageResource::loadPages("no_such_file.xml").empty());
}

// A dialog without items can still be picked by getRandomText, but it yields an empty quote. Each
// file here holds a single dialog, so the random choice has one possible outcome.
TEST_F(DialogFileReaderTest, PauseQuotesComeOnlyFromTexts)
{
	writeFixture("dialogs/en/fixture_quotes.xml", "<d><dialog><name>EMPTY</name><items/></dialog></d>");
	PauseTextContent pause;
	pause.setItems(PauseTextContent::load("fixture_quotes.xml"));
	ASSERT_NE(pause.getRandomText(), nullptr);
	EXPECT_EQ(pause.getRandomQuote(), "");

	writeFixture("dialogs/en/fixture_quotes.xml",
		"<d><dialog><name>ONE</name><items><text>Only quote</text></items></dialog></d>");
	// The old content is cleared before the rewritten file is loaded, so "ONE" is the only dialog
	// left to choose from.
	pause.clear();
	pause.setItems(PauseTextContent::load("fixture_quotes.xml"));
	EXPECT_EQ(pause.getRandomQuote(), "Only quote");
}

// Covers the three ways to the first branch or another: no provider gives the first, a matching
// value gives its own branch, and a value no branch carries, "Wheel", falls back to the first.
TEST_F(DialogFileReaderTest, SwitchesPickTheirBranchOrTheFirst)
{
	DialogResourcesManager manager("fixture_every_kind.xml");
	manager.loadDialogResources();
	auto* choice = item<ResourceItemSwitch>(manager.getDialog("ALL"), 12);
	EXPECT_EQ(choice->getSelectedBranch()->value, "Keyboard");
	choice->valueProvider = [] { return std::string("Gamepad"); };
	EXPECT_EQ(choice->getSelectedBranch()->value, "Gamepad");
	choice->valueProvider = [] { return std::string("Wheel"); };
	EXPECT_EQ(choice->getSelectedBranch()->value, "Keyboard");

	// Without branches there is no first one to fall back on, so the result is null even though a
	// provider is set.
	ResourceItemSwitch empty;
	empty.valueProvider = [] { return std::string("Keyboard"); };
	EXPECT_EQ(empty.getSelectedBranch(), nullptr);
}

// Page elements are read by position as well as by name, so a missing or extra element before
// <items> can cost a page its items. The element holding the page may have another name, as
// <sheet> shows.
TEST_F(DialogFileReaderTest, CreditsPagesFollowTheirElementOrder)
{
	writeFixture("dialogs/en/fixture_authors.xml", R"(<pages>
		<page><name>page2</name><fadeIn>0.5</fadeIn><fadeOut>1</fadeOut><delay>3</delay>
			<items><styled_text_item><caption_text>Two</caption_text></styled_text_item></items></page>
		<sheet><name>page10</name><fadeIn>1</fadeIn><fadeOut>1</fadeOut><delay>2</delay><scrollPiselInSec>40</scrollPiselInSec><type>SCROLL</type>
			<items><sprite><file>a.png</file><scale>1</scale></sprite><bogus/></items></sheet>
		<page><name>page3</name><fadeIn>1</fadeIn><fadeOut>1</fadeOut><delay>2</delay><scrollPiselInSec>40</scrollPiselInSec>
			<items><sprite><file>a.png</file></sprite></items></page>
		<page><name>page4</name><fadeIn>1</fadeIn><fadeOut>1</fadeOut><delay>2</delay><type>scroll</type><items><sprite/></items></page>
		<page><name>page5</name><fadeIn>1</fadeIn><fadeOut>1</fadeOut><delay>2</delay><type>SCROLL</type><items/></page>
		<page><name>broken</name><fadeIn>1</fadeIn></page>
	</pages>)");
	auto pages = AuthorsPageResource::loadPages("fixture_authors.xml");
	std::vector<std::string> names;
	for (const auto& page : pages)
		names.push_back(page.first);
	// Pages are ordered by name as text, not by file order or number: "page10" sorts before
	// "page2" because '1' is less than '2'. "broken", which stops after fadeIn, is left out.
	EXPECT_EQ(names, (std::vector<std::string>{"page10", "page2", "page3", "page4", "page5"}));

	EXPECT_EQ(pages["page2"]->type, AuthorsPageTypeView);
	EXPECT_EQ(pages["page2"]->getCount(), 1);
	EXPECT_FLOAT_EQ(pages["page2"]->fadeIn, 0.5f);
	EXPECT_FLOAT_EQ(pages["page2"]->delay, 3.0f);
	EXPECT_EQ(pages["page10"]->type, AuthorsPageTypeScroll);
	EXPECT_FLOAT_EQ(pages["page10"]->scrollSpeed, 40.0f);
	// The sprite counts and <bogus/> does not.
	EXPECT_EQ(pages["page10"]->getCount(), 1);
	// Without "type" the items must follow "delay": here "scrollPiselInSec" does, so no items.
	EXPECT_EQ(pages["page3"]->getCount(), 0);
	// The type is compared by exact case, so "scroll" leaves the page a plain view.
	EXPECT_EQ(pages["page4"]->type, AuthorsPageTypeView);
	// A scrolling page that gives no speed keeps 0.
	EXPECT_FLOAT_EQ(pages["page5"]->scrollSpeed, 0.0f);
	// loadPages hands over raw pointers, and the caller has to delete them.
	for (auto& page : pages)
		delete page.second;
}
} // namespace
