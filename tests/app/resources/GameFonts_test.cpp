#include "app/resources/GameFonts.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/FontAtlas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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
	// The per-language fonts are filled by init; a test run alone or first would see none.
	settings->init();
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
