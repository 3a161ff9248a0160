#include "app/resources/GameFonts.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/FontAtlas.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace gamefontstest
{
std::string resourcesRoot()
{
	const char* root = std::getenv("QUILLMOOR_RESOURCES");
	return root != nullptr ? std::string(root) + "/" : std::string("resources/");
}

// Every font name the game asks for: the settings' per-language and menu fonts, and each <font>
// of the shipped dialog and menu files (which the styled texts look up below "fonts/").
std::set<std::string> fontNamesTheGameUses(size_t* filesWithFonts)
{
	std::set<std::string> names;
	GameSettings* settings = GameSettings::getInstance();
	settings->init(); // the language tables as the game's start fills them, whatever ran before
	names.insert(GameSettings::getDefaultFont());
	names.insert("fonts/" + settings->getMenuFont());
	for (int language = LanguageRu; language <= LanguageCh; ++language)
		names.insert(settings->getFont(language));

	const std::regex fontTag("<font>([^<]*)</font>");
	*filesWithFonts = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(resourcesRoot()))
	{
		if (!entry.is_regular_file() || entry.path().extension() != ".xml")
			continue;
		std::ifstream in(entry.path());
		std::stringstream text;
		text << in.rdbuf();
		const std::string xml = text.str();
		bool found = false;
		for (std::sregex_iterator it(xml.begin(), xml.end(), fontTag), end; it != end; ++it)
		{
			names.insert("fonts/" + (*it)[1].str());
			found = true;
		}
		*filesWithFonts += found ? 1 : 0;
	}
	return names;
}
} // namespace gamefontstest

// A normal start says nothing about fonts: every name the game uses opens a real font file, none
// falls back to the stand-in of last resort.
TEST(GameFonts, EveryFontNameTheGameUsesOpensAnExistingFontFile)
{
	size_t filesWithFonts = 0;
	const std::set<std::string> names = gamefontstest::fontNamesTheGameUses(&filesWithFonts);
	ASSERT_GT(filesWithFonts, 0u) << "no <font> found under " << gamefontstest::resourcesRoot();
	testing::internal::CaptureStderr();
	for (const std::string& name : names)
	{
		const std::string file = engine::FontAtlas::resolveFontFile(name);
		EXPECT_FALSE(file.empty()) << name << " resolves to no file";
		EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name << " -> " << file;
		engine::FontAtlas* atlas = engine::FontAtlas::getOrCreate(name, 24.0f);
		EXPECT_TRUE(atlas != nullptr && !atlas->isFallback()) << name << " falls back";
	}
	const std::string logged = testing::internal::GetCapturedStderr();
	EXPECT_EQ(logged.find("FontAtlas"), std::string::npos) << logged;
	// The table holds no name the game no longer asks for.
	for (const auto& row : GameFonts::table())
		EXPECT_EQ(names.count(row.first), 1u) << row.first << " is mapped but never used";
}

namespace gamefontstest
{
// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> codePoints(const std::string& text)
{
	std::vector<char32_t> points;
	for (size_t i = 0; i < text.size();)
	{
		const auto lead = static_cast<unsigned char>(text[i]);
		const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
		if (length == 0 || i + length > text.size())
		{
			points.push_back(0xFFFD);
			++i;
			continue;
		}
		char32_t point = length == 1 ? lead : lead & (0x7F >> length);
		for (size_t k = 1; k < length; ++k)
			point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
		points.push_back(point);
		i += length;
	}
	return points;
}

struct DrawnText
{
	std::string font;
	std::string text;
};

// The texts of a dialog file with the font each is drawn in: a styled caption or line in the
// <font> beside it, any other text in the language's own font (a language list entry in its
// language's font).
void collectDrawnTexts(const tinyxml2::XMLElement* element, const std::string& languageFont,
	std::vector<DrawnText>* texts)
{
	for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
	{
		const std::string tag = child->Name();
		if (tag == "styled_text_item" || tag == "styled_text_layer")
		{
			const tinyxml2::XMLElement* font = child->FirstChildElement("font");
			const std::string face = font && font->GetText() ? "fonts/" + std::string(font->GetText()) : languageFont;
			std::vector<DrawnText> inner;
			collectDrawnTexts(child, face, &inner);
			for (DrawnText& text : inner)
				texts->push_back({face, text.text});
			continue;
		}
		if ((tag == "text" || tag == "value" || tag == "caption_text" || tag == "line") && child->GetText() &&
			!child->FirstChildElement())
		{
			std::string font = languageFont;
			if (const char* code = child->Attribute("language"))
				for (int language = LanguageRu; language <= LanguageCh; ++language)
				{
					GameSettings::getInstance()->setLanguage(language);
					if (GameSettings::getInstance()->getLanguageDialogFolder() == "dialogs/" + std::string(code) + "/")
						font = GameSettings::getInstance()->getFont(language);
				}
			texts->push_back({font, child->GetText()});
			continue;
		}
		collectDrawnTexts(child, languageFont, texts);
	}
}
} // namespace gamefontstest

// No language shows a box for a letter: every character of every dialog file has a glyph in the
// face it is drawn in.
TEST(GameFonts, EveryLanguageTextHasItsGlyphsInTheFaceItIsDrawnIn)
{
	GameSettings* settings = GameSettings::getInstance();
	settings->init();
	size_t checked = 0;
	for (int language = LanguageRu; language <= LanguageCh; ++language)
	{
		settings->setLanguage(language);
		const std::string folder = gamefontstest::resourcesRoot() + settings->getLanguageDialogFolder();
		const std::string languageFont = settings->getFont(language);
		for (const auto& entry : std::filesystem::directory_iterator(folder))
		{
			if (entry.path().extension() != ".xml")
				continue;
			tinyxml2::XMLDocument doc;
			ASSERT_EQ(doc.LoadFile(entry.path().c_str()), tinyxml2::XML_SUCCESS) << entry.path();
			std::vector<gamefontstest::DrawnText> texts;
			gamefontstest::collectDrawnTexts(doc.RootElement(), languageFont, &texts);
			settings->setLanguage(language);
			for (const gamefontstest::DrawnText& text : texts)
			{
				engine::FontAtlas* atlas = engine::FontAtlas::getOrCreate(text.font, 24.0f);
				ASSERT_NE(atlas, nullptr) << text.font;
				for (char32_t point : gamefontstest::codePoints(text.text))
				{
					if (point < U' ')
						continue; // line breaks and tabs are laid out, not drawn
					++checked;
					EXPECT_TRUE(atlas->hasGlyph(point))
						<< entry.path() << ": U+" << std::hex << static_cast<unsigned>(point) << " of '" << text.text
						<< "' has no glyph in " << text.font;
				}
			}
		}
	}
	settings->setLanguage(LanguageEn);
	EXPECT_GT(checked, 10000u);
}

// A face missing from the machine is told in the log and drawn in the default font's face; with
// that one missing too the row goes, and the engine's own stand-in draws it.
TEST(GameFonts, AMissingFaceIsLoggedAndTheDefaultFaceStandsIn)
{
	const std::string present = engine::FontAtlas::FALLBACK_FONT;
	const std::string chinese = "fonts/chinesFont.ttf";
	std::map<std::string, std::string> wanted = {
		{GameSettings::getDefaultFont(), present},
		{chinese, "/no/such/folder/cjk.ttc"},
	};
	std::map<std::string, std::string> usable = GameFonts::usable(wanted);
	EXPECT_EQ(usable[GameSettings::getDefaultFont()], present);
	EXPECT_EQ(usable[chinese], present);
	const std::string log = Logger::getInstance()->getText();
	EXPECT_NE(log.find("GameFonts - fonts/chinesFont.ttf: no font file /no/such/folder/cjk.ttc"), std::string::npos)
		<< log;

	wanted[GameSettings::getDefaultFont()] = "/no/such/folder/default.ttf";
	usable = GameFonts::usable(wanted);
	EXPECT_TRUE(usable.empty());
	// As the game starts: every face of the table is on this machine, nothing is replaced.
	EXPECT_EQ(GameFonts::usable(GameFonts::table()), GameFonts::table());
}
