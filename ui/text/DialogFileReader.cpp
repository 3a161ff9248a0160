/*
 * Parses dialog XML into DialogResource objects and their items. readDialogFile finds the file in
 * the current language's folder and passes each item element to readResourceItem, which builds the
 * item by element name and then applies the attributes shared by all kinds. Objects are made with
 * new: items pass to their dialog, dialogs to the caller.
 */
#include "ui/text/DialogFileReader.h"

#include "app/state/GameSettings.h"
#include "ui/text/DialogResource.h"
#include "ui/text/ResourceItemText.h"
#include "ui/text/XmlDocumentLoader.h"

#include <tinyxml2.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Seconds per byte, not per letter: a Cyrillic letter is two bytes in UTF-8, so it takes 0.09 s,
// against 0.055 s for an ASCII letter in another language.
const float kRussianCharTime = 0.045f;
const float kOtherCharTime = 0.055f;

int languageByCode(const char* code)
{
	// The position in this table is the number stored in the item ("fr" gives 4), so reordering it
	// changes which language an item belongs to. The loop bound must follow its length.
	static const char* const kCodes[] = {"ru", "en", "ge", "kg", "fr", "sp", "ch"};
	for (int language = 0; language < 7; ++language)
		if (std::strcmp(code, kCodes[language]) == 0)
			return language;
	return kResourceItemAllLanguages;
}

// A missing or unknown speaker counts as the player.
int speakerByName(const char* name)
{
	if (!name)
		return DialogSpeakerPlayer;
	if (std::strcmp(name, "other") == 0)
		return DialogSpeakerOther;
	if (std::strcmp(name, "none") == 0)
		return DialogSpeakerNone;
	return DialogSpeakerPlayer;
}

ResourceItemText* readText(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemText();
	const char* text = element->GetText();
	item->text = text ? text : "";
	item->speaker = speakerByName(element->Attribute("speaker"));
	float charTime = 0.0f;
	// An absent or unreadable attribute leaves charTime at 0, which then means the language's
	// default; a written 0 does the same.
	element->QueryFloatAttribute("charTime", &charTime);
	if (charTime == 0.0f)
		charTime = GameSettings::getInstance()->getLanguage() == LanguageRu ? kRussianCharTime : kOtherCharTime;
	item->charTime = charTime;
	// size() counts bytes: "Hello" at 0.055 lasts 5 * 0.055 = 0.275 s.
	item->duration = static_cast<float>(item->text.size()) * charTime;
	element->QueryFloatAttribute("size", &item->size);
	return item;
}

void applyCommonAttributes(const tinyxml2::XMLElement* element, ResourceItem* item)
{
	// Any value other than "true" or "false" leaves the item's default, as does a missing
	// attribute.
	if (const char* skip = element->Attribute("keyboard_skip"))
	{
		if (std::strcmp(skip, "true") == 0)
			item->keyboardSkip = true;
		else if (std::strcmp(skip, "false") == 0)
			item->keyboardSkip = false;
	}
	element->QueryFloatAttribute("marginTop", &item->marginTop);
	element->QueryFloatAttribute("marginBottom", &item->marginBottom);
	if (const char* language = element->Attribute("language"))
		item->language = languageByCode(language);
}
} // namespace

// Null for a null element or an unknown element name; the callers leave such children out. The
// caller owns the result.
ResourceItem* readResourceItem(const tinyxml2::XMLElement* element)
{
	if (!element)
		return nullptr;
	ResourceItem* item = nullptr;
	if (std::strcmp(element->Name(), "text") == 0)
		item = readText(element);
	if (item)
		applyCommonAttributes(element, item);
	return item;
}

std::map<std::string, DialogResource*> readDialogFile(const std::string& fileName)
{
	std::map<std::string, DialogResource*> dialogs;
	const std::string path = GameSettings::getInstance()->getLanguageDialogFolder() + fileName;
	std::unique_ptr<tinyxml2::XMLDocument> document(loadXmlDocument(path));
	if (!document || !document->RootElement())
		return dialogs;

	// Everything after the first "dialog" element is a dialog, whatever its name.
	for (const tinyxml2::XMLElement* dialog = document->RootElement()->FirstChildElement("dialog"); dialog;
		 dialog = dialog->NextSiblingElement())
	{
		const tinyxml2::XMLElement* nameElement = dialog->FirstChildElement("name");
		const char* name = nameElement ? nameElement->GetText() : nullptr;
		// The items are whatever element follows "name", so "name" must come directly before them.
		const tinyxml2::XMLElement* itemsElement = nameElement ? nameElement->NextSiblingElement() : nullptr;
		// A dialog without a name or without items says nothing; skip it.
		if (!name || !itemsElement)
			continue;

		std::vector<ResourceItem*> items;
		for (const tinyxml2::XMLElement* child = itemsElement->FirstChildElement(); child;
			 child = child->NextSiblingElement())
		{
			if (ResourceItem* item = readResourceItem(child))
				items.push_back(item);
		}

		auto* resource = new DialogResource(name, std::move(items));
		auto found = dialogs.find(name);
		if (found != dialogs.end())
		{
			// With duplicate names the last dialog in the file wins; the earlier one is freed with
			// its items.
			delete found->second;
			found->second = resource;
		}
		else
		{
			dialogs.emplace(name, resource);
		}
	}
	return dialogs;
}
