// Every language's dialog files are translations of the English ones: the same elements, names,
// attributes and numbers, only the words (and, where the language has its own face, the font) told
// otherwise, and the words really translated.
#include "app/state/GameSettings.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dialogtranslationstest
{
const int kOtherLanguages[] = {LanguageRu, LanguageGe, LanguageKg, LanguageFr, LanguageSp, LanguageCh};

std::string resourcesRoot()
{
	const char* root = std::getenv("QUILLMOOR_RESOURCES");
	return root != nullptr ? std::string(root) + "/" : std::string("resources/");
}

std::string folderOf(int language)
{
	GameSettings* settings = GameSettings::getInstance();
	settings->setLanguage(language);
	const std::string folder = resourcesRoot() + settings->getLanguageDialogFolder();
	settings->setLanguage(LanguageEn);
	return folder;
}

bool isWords(const std::string& tag)
{
	return tag == "caption_text" || tag == "text" || tag == "line" || tag == "value";
}

std::string textOf(const tinyxml2::XMLElement* element)
{
	return element->GetText() != nullptr ? element->GetText() : "";
}

struct Comparison
{
	std::string languageFont;      ///< the font file name the language may put in <font>
	std::vector<std::string> faults;
	int words = 0;                 ///< texts a translator writes
	int translated = 0;            ///< of them, those that differ from the English
};

// Walks both trees side by side; where an element is a list of words, only its text may differ.
void compare(const tinyxml2::XMLElement* english, const tinyxml2::XMLElement* other, const std::string& path,
	Comparison* result)
{
	const std::string tag = english->Name();
	const std::string where = path + "/" + tag;
	if (!other)
	{
		result->faults.push_back(where + ": missing");
		return;
	}
	if (tag != other->Name())
	{
		result->faults.push_back(where + ": is <" + std::string(other->Name()) + ">");
		return;
	}
	std::set<std::string> englishAttributes;
	for (const tinyxml2::XMLAttribute* a = english->FirstAttribute(); a; a = a->Next())
	{
		englishAttributes.insert(a->Name());
		const char* value = other->Attribute(a->Name());
		if (!value || std::string(value) != a->Value())
			result->faults.push_back(where + ": attribute " + a->Name() + " differs");
	}
	for (const tinyxml2::XMLAttribute* a = other->FirstAttribute(); a; a = a->Next())
		if (englishAttributes.count(a->Name()) == 0)
			result->faults.push_back(where + ": extra attribute " + a->Name());

	const tinyxml2::XMLElement* englishChild = english->FirstChildElement();
	const tinyxml2::XMLElement* otherChild = other->FirstChildElement();
	if (!englishChild)
	{
		if (otherChild)
			result->faults.push_back(where + ": has children English has not");
		const std::string englishText = textOf(english);
		const std::string otherText = textOf(other);
		// The language list names each language in its own words, the same in every file.
		if (isWords(tag) && !englishText.empty() && !english->Attribute("language"))
		{
			++result->words;
			result->translated += otherText != englishText;
			if (otherText.empty())
				result->faults.push_back(where + ": empty");
		}
		else if (tag == "font")
		{
			if (otherText != englishText && otherText != result->languageFont)
				result->faults.push_back(where + ": font " + otherText);
		}
		else if (otherText != englishText && !isWords(tag))
			result->faults.push_back(where + ": '" + otherText + "' instead of '" + englishText + "'");
		return;
	}
	int index = 0;
	for (; englishChild; englishChild = englishChild->NextSiblingElement(), ++index)
	{
		compare(englishChild, otherChild, where + "[" + std::to_string(index) + "]", result);
		if (otherChild)
			otherChild = otherChild->NextSiblingElement();
	}
	if (otherChild)
		result->faults.push_back(where + ": more children than English");
}
} // namespace dialogtranslationstest

TEST(DialogTranslations, EveryLanguageFileMatchesTheEnglishOneAndTranslatesIt)
{
	GameSettings::getInstance()->init();
	const std::string english = dialogtranslationstest::folderOf(LanguageEn);
	std::vector<std::filesystem::path> files;
	for (const auto& entry : std::filesystem::directory_iterator(english))
		if (entry.path().extension() == ".xml")
			files.push_back(entry.path().filename());
	ASSERT_GT(files.size(), 20u) << english;

	for (int language : dialogtranslationstest::kOtherLanguages)
	{
		const std::string folder = dialogtranslationstest::folderOf(language);
		const std::string font = GameSettings::getInstance()->getFont(language);
		for (const std::filesystem::path& file : files)
		{
			SCOPED_TRACE(folder + file.string());
			tinyxml2::XMLDocument englishDoc;
			tinyxml2::XMLDocument otherDoc;
			ASSERT_EQ(englishDoc.LoadFile((english + file.string()).c_str()), tinyxml2::XML_SUCCESS);
			ASSERT_EQ(otherDoc.LoadFile((folder + file.string()).c_str()), tinyxml2::XML_SUCCESS) << "missing or broken";
			dialogtranslationstest::Comparison result;
			result.languageFont = font.substr(font.find('/') + 1);
			dialogtranslationstest::compare(englishDoc.RootElement(), otherDoc.RootElement(), "", &result);
			for (const std::string& fault : result.faults)
				ADD_FAILURE() << fault;
			// A name or a key may read the same in two languages; most lines may not.
			if (result.words > 0)
			{
				EXPECT_GT(result.translated * 2, result.words)
					<< result.translated << " of " << result.words << " texts differ from the English";
			}
		}
	}
}

// The comparison itself: a copied file, a changed id and a dropped line are each caught.
TEST(DialogTranslations, TheComparisonCatchesACopyARenamedIdAndALostLine)
{
	const char* englishXml = "<dialogs><dialog><name>A</name><items><text speaker=\"none\">Hello there</text>"
							 "<text speaker=\"none\">Go on</text></items></dialog></dialogs>";
	struct Case
	{
		const char* xml;
		size_t faults;
		int words;
		int translated;
	};
	const Case cases[] = {
		{englishXml, 0, 2, 0},
		{"<dialogs><dialog><name>A</name><items><text speaker=\"none\">Hallo</text>"
		 "<text speaker=\"none\">Weiter</text></items></dialog></dialogs>",
			0, 2, 2},
		{"<dialogs><dialog><name>B</name><items><text speaker=\"none\">Hallo</text>"
		 "<text speaker=\"none\">Weiter</text></items></dialog></dialogs>",
			1, 2, 2},
		{"<dialogs><dialog><name>A</name><items><text speaker=\"player\">Hallo</text>"
		 "<text speaker=\"none\">Weiter</text></items></dialog></dialogs>",
			1, 2, 2},
		{"<dialogs><dialog><name>A</name><items><text speaker=\"none\">Hallo</text></items></dialog></dialogs>", 1, 1,
			1},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.xml);
		tinyxml2::XMLDocument englishDoc;
		tinyxml2::XMLDocument otherDoc;
		ASSERT_EQ(englishDoc.Parse(englishXml), tinyxml2::XML_SUCCESS);
		ASSERT_EQ(otherDoc.Parse(c.xml), tinyxml2::XML_SUCCESS);
		dialogtranslationstest::Comparison result;
		dialogtranslationstest::compare(englishDoc.RootElement(), otherDoc.RootElement(), "", &result);
		EXPECT_EQ(result.faults.size(), c.faults);
		EXPECT_EQ(result.translated, c.translated);
		EXPECT_EQ(result.words, c.words);
	}
}
