/*
 * Checks the engine nodes that dialog items build: text columns, labels that survive a language
 * switch, pictures, and hint captions that follow the control scheme. The suite writes an English
 * file and a deliberately different Russian one, and each test gets a fresh manager from loaded(),
 * which reads the items and then their nodes. Tests then change a setting and look at the same
 * items again, so pointers taken before the change tell whether a node was kept or rebuilt.
 */
#include "ui/UiTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemHintAnimation.h"
#include "text/items/ResourceItemSprite.h"
#include "text/items/ResourceItemStyledText.h"
#include "text/items/ResourceItemStyledTextLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Fixture for the node tests. Tests address items by their place in the XML below, so the order
// within "LINES" and "PICTURES" has to stay as it is.
class DialogItemNodesTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		GameSettings::getInstance()->init();
		writeFixture("dialogs/en/fixture_nodes.xml", R"(<dialogs>
			<dialog><name>LINES</name><items>
				<text speaker="other">Hello there</text>
				<styled_text_item><caption_text>Start</caption_text><font>Lumberjack.otf</font><font_size>30</font_size><position_x>10</position_x><position_y>20</position_y></styled_text_item>
				<delay>1</delay>
				<text>Only in English</text>
			</items></dialog>
			<dialog><name>GONE</name><items><text>Not translated</text></items></dialog>
			<dialog><name>COLUMN</name><items>
				<styled_text_layer marginTop="5" marginBottom="5"><font>Lumberjack.otf</font><font_size>20</font_size><lines><l>One</l><l>Three words wide</l></lines></styled_text_layer>
			</items></dialog>
			<dialog><name>PICTURES</name><items>
				<sprite><file>textures/keyboardAdvice/smallKey.png</file><scale>0.5</scale></sprite>
				<sprite><file>/etc/hostname</file><scale>1</scale></sprite>
				<sprite><file>textures/../../secret.png</file><scale>1</scale></sprite>
				<animation><file>../../outside/skeleton</file><name>Idle</name><scale>1</scale></animation>
				<hint><file>Hints/skeleton</file><name>Movement</name><scale>1</scale></hint>
				<animation><file>NoSuchCreature/skeleton</file><name>Idle</name><scale>1</scale></animation>
			</items></dialog>
		</dialogs>)");
		// Russian: a longer first line in two-byte letters, a different kind where the delay was,
		// no fourth item and no "GONE".
		writeFixture("dialogs/ru/fixture_nodes.xml",
			"<dialogs><dialog><name>LINES</name><items>"
			"<text speaker=\"none\">\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</text>"
			"<styled_text_item><caption_text>\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82</caption_text>"
			"<font>Lumberjack.otf</font><font_size>36</font_size><position_x>1</position_x><position_y>2</position_y>"
			"</styled_text_item>"
			"<text>not a delay</text>"
			"</items></dialog></dialogs>");
	}
	// Language and control scheme live in the shared settings object, so both go back to fixed
	// values here, also after a test that stopped at an ASSERT.
	void TearDown() override
	{
		GameSettings::getInstance()->setLanguage(LanguageEn);
		GameSettings::getInstance()->setKeyboardControlType(1);
	}

	// Returns a loaded manager that the caller owns; the tests put it in a unique_ptr. English is
	// set first because it decides which fixture file is read, and the items must exist before
	// loadItemResources can load what they refer to.
	static DialogResourcesManager* loaded()
	{
		GameSettings::getInstance()->setLanguage(LanguageEn);
		auto* manager = new DialogResourcesManager("fixture_nodes.xml");
		manager->loadDialogResources();
		manager->loadItemResources();
		return manager;
	}
};

TEST_F(DialogItemNodesTest, TextColumnStacksItsLinesWithTheirMargins)
{
	std::unique_ptr<DialogResourcesManager> manager(loaded());
	auto* column = static_cast<ResourceItemStyledTextLayer*>(manager->getDialog("COLUMN")->getItem(0));
	engine::Node* node = column->getNode();
	ASSERT_NE(node, nullptr);
	ASSERT_EQ(node->getChildrenCount(), 2u);
	auto* first = static_cast<engine::Label*>(node->getChildren().at(0));
	auto* second = static_cast<engine::Label*>(node->getChildren().at(1));
	const float h1 = first->getBoundingBox().size.height;
	const float h2 = second->getBoundingBox().size.height;
	// The column is as wide as its widest line.
	const float width = std::max(first->getBoundingBox().size.width, second->getBoundingBox().size.width);
	// Each line's box is 5 + h + 5 tall; tops hang from the column's top minus marginTop.
	EXPECT_FLOAT_EQ(node->getContentSize().height, 20.0f + h1 + h2);
	EXPECT_FLOAT_EQ(node->getContentSize().width, width);
	EXPECT_FLOAT_EQ(first->getPosition().y, node->getContentSize().height - 5.0f);
	EXPECT_FLOAT_EQ(second->getPosition().y, node->getContentSize().height - (5.0f + 5.0f + h1 + 5.0f));
	// Lines are placed at the middle of the column's width, whatever their own width.
	EXPECT_FLOAT_EQ(first->getPosition().x, width * 0.5f);
	// With the anchor at the top edge, a label's y is its top, which the position sums above rely
	// on.
	EXPECT_FLOAT_EQ(second->getAnchorPoint().y, 1.0f);
}

// refreshLanguage changes items in place, pairing old and new by index: 0 and 1 match in kind and
// are updated, 2 is a delay facing a text, and 3 has no partner in the Russian file.
TEST_F(DialogItemNodesTest, LanguageSwitchKeepsTheLabelsAndUpdatesDurations)
{
	std::unique_ptr<DialogResourcesManager> manager(loaded());
	DialogResource* lines = manager->getDialog("LINES");
	auto* text = static_cast<ResourceItemText*>(lines->getItem(0));
	auto* caption = static_cast<ResourceItemStyledText*>(lines->getItem(1));
	// Nodes taken before the switch; comparing them afterwards shows that the labels were reused,
	// so a scene holding them needs no rebuild.
	engine::Node* textLabel = text->getNode();
	engine::Node* captionLabel = caption->getNode();

	GameSettings::getInstance()->setLanguage(LanguageRu);
	manager->refreshLanguage();

	EXPECT_EQ(text->getNode(), textLabel);
	EXPECT_EQ(caption->getNode(), captionLabel);
	EXPECT_EQ(text->getText(), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
	EXPECT_EQ(static_cast<engine::Label*>(textLabel)->getString(), text->getText());
	EXPECT_FLOAT_EQ(text->charTime, 0.045f);
	// Duration is recomputed from the new text: six two-byte letters make 12 bytes, so 12 * 0.045
	// = 0.54.
	EXPECT_FLOAT_EQ(text->duration, 12 * 0.045f);
	EXPECT_EQ(text->speaker, DialogSpeakerNone);
	// The size stays the item's own; the caption takes everything of the new file.
	EXPECT_FLOAT_EQ(static_cast<engine::Label*>(textLabel)->getTTFConfig().fontSize, 24.0f);
	EXPECT_EQ(caption->getCaption(), "\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82");
	// The caption's size goes from 30 to 36 and its x from 10 to 1, both from the Russian file.
	EXPECT_FLOAT_EQ(caption->getFontSize(), 36.0f);
	EXPECT_FLOAT_EQ(caption->getPosition().x, 1.0f);
	// Items the translation lacks or changed into another kind keep their content.
	EXPECT_EQ(lines->getItem(2)->getType(), ResourceItemTypeDelay);
	EXPECT_EQ(static_cast<ResourceItemText*>(lines->getItem(3))->getText(), "Only in English");
	// A whole dialog missing from the translation stays in the table with its English text.
	EXPECT_EQ(static_cast<ResourceItemText*>(manager->getDialog("GONE")->getItem(0))->getText(), "Not translated");
}

// Paths must stay below the resource folder. Item 1 is absolute, and items 2 and 3 climb out with
// "..": "textures/../../secret.png" goes down one level and up two. Each leaves its item without a
// node.
TEST_F(DialogItemNodesTest, PicturesLoadOnlyFromInsideTheResources)
{
	std::unique_ptr<DialogResourcesManager> manager;
	// Refusals are logged while the resources load, so the whole of loaded() runs inside the
	// capture. The manager is declared outside the lambda to outlive it.
	const std::vector<std::string> messages = loggedWhile([&] { manager.reset(loaded()); });
	DialogResource* pictures = manager->getDialog("PICTURES");
	auto* key = static_cast<engine::Sprite*>(pictures->getItem(0)->getNode());
	ASSERT_NE(key, nullptr);
	EXPECT_FLOAT_EQ(key->getScale(), 0.5f);
	// The scale acts on the node, not on its content size, so only the bounding box is halved.
	EXPECT_FLOAT_EQ(key->getBoundingBox().size.width, key->getContentSize().width * 0.5f);
	for (int refused : {1, 2, 3})
		EXPECT_EQ(pictures->getItem(refused)->getNode(), nullptr) << refused;
	// A skeleton that is not there leaves its item without a node, too.
	EXPECT_EQ(pictures->getItem(5)->getNode(), nullptr);
	int refusals = 0;
	for (const std::string& message : messages)
		refusals += message.find("refused resource path") != std::string::npos;
	// Exactly three: the missing skeleton of item 5 has an acceptable path, so it gives no node
	// but no refusal either.
	EXPECT_EQ(refusals, 3);
}

// Captions are refreshed on the existing labels. After the scheme changes, getNode returns the
// same skeleton, and the label fetched earlier shows the new text.
TEST_F(DialogItemNodesTest, HintCaptionsFollowTheKeyboardScheme)
{
	std::unique_ptr<DialogResourcesManager> manager(loaded());
	auto* hint = static_cast<ResourceItemHintAnimation*>(manager->getDialog("PICTURES")->getItem(4));
	engine::Node* space = engine::Node::create();
	// Set before the first getNode call of this test.
	hint->referenceNode = space;

	GameSettings::getInstance()->setKeyboardControlType(0);
	engine::Node* skeleton = hint->getNode();
	ASSERT_NE(skeleton, nullptr);
	auto* left = dynamic_cast<engine::Label*>(skeleton->getChildByName("k_left"));
	ASSERT_NE(left, nullptr);
	EXPECT_EQ(left->getString(), "A");
	EXPECT_EQ(static_cast<engine::Label*>(skeleton->getChildByName("k_walk"))->getString(), "SHIFT");
	// A hint carries labels only for the keys it uses; "Movement" has none for jumping.
	EXPECT_EQ(skeleton->getChildByName("k_jump"), nullptr);

	GameSettings::getInstance()->setKeyboardControlType(1);
	EXPECT_EQ(hint->getNode(), skeleton);
	EXPECT_EQ(left->getString(), "\xE2\x86\x90");
	// Labels are built once.
	EXPECT_EQ(skeleton->getChildrenCount(), 5u);
}
} // namespace
