/*
 * Keeps one lazily created table of short texts and fills it from XML. The static load builds a
 * path in the current language's dialog folder and passes the file's text to parse, which returns
 * a fresh map and touches no instance. The caller hands that map to setTexts, and getText then
 * serves lookups from it.
 */
#include "text/CommonTextContent.h"

#include "app/state/GameSettings.h"
#include "text/XmlDocumentLoader.h"

#include <tinyxml2.h>

#include <memory>

namespace
{
CommonTextContent* s_instance = nullptr;

const char* commonChildText(const tinyxml2::XMLElement* parent, const char* name)
{
	const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
	return child ? child->GetText() : nullptr;
}
} // namespace

CommonTextContent* CommonTextContent::getInstance()
{
	if (!s_instance)
		s_instance = new CommonTextContent();
	return s_instance;
}

void CommonTextContent::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

CommonTextContent::~CommonTextContent()
{
	// An instance may be deleted without destroyInstance; clearing the pointer here makes the next
	// getInstance build a new object instead of returning a dead one.
	if (s_instance == this)
		s_instance = nullptr;
}

std::map<std::string, std::string> CommonTextContent::load(const std::string& fileName)
{
	const std::string path = GameSettings::getInstance()->getLanguageDialogFolder() + fileName;
	std::string text;
	if (!readXmlText(path, text))
		return {};
	return parse(text, path);
}

std::map<std::string, std::string> CommonTextContent::parse(const std::string& text, const std::string& source)
{
	std::map<std::string, std::string> texts;
	std::unique_ptr<tinyxml2::XMLDocument> document(parseXmlDocument(text, source));
	if (!document || !document->RootElement())
		return texts;

	// Every element from the first "text" on is an entry, whatever its name.
	for (const tinyxml2::XMLElement* entry = document->RootElement()->FirstChildElement("text"); entry;
		 entry = entry->NextSiblingElement())
	{
		const char* key = commonChildText(entry, "name");
		const tinyxml2::XMLElement* valueElement = entry->FirstChildElement("value");
		// GetText gives null for an empty element, so an entry with an empty name is skipped,
		// while one with an empty value element is stored as "".
		if (!key || !valueElement)
			continue;
		const char* value = valueElement->GetText();
		texts[key] = value ? value : "";
	}
	return texts;
}

std::string CommonTextContent::getText(const std::string& key) const
{
	auto found = _texts.find(key);
	return found == _texts.end() ? std::string() : found->second;
}
