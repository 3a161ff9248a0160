/*
 * Turns the XML of a dialog file into newly allocated dialogs and items. readDialogFile loads the
 * text and readDialogText walks the dialogs, passing each child of a dialog's items element to
 * readResourceItem. That function lets readByName pick the reader for the element name, then
 * applies the attributes shared by all kinds. A switch calls readResourceItem again for the
 * contents of its branches, so items can nest. Ownership travels upwards as raw pointers: item to
 * branch or dialog, dialog to map, map to caller.
 */
#include "text/DialogFileReader.h"

#include "app/services/ContentMiss.h"
#include "app/state/GameSettings.h"
#include "text/DialogResource.h"
#include "text/KeyTextHooks.h"
#include "text/ResourceItemText.h"
#include "text/XmlDocumentLoader.h"
#include "text/items/ResourceItemDelay.h"
#include "text/items/ResourceItemHintAnimation.h"
#include "text/items/ResourceItemSkeletonAnimation.h"
#include "text/items/ResourceItemSprite.h"
#include "text/items/ResourceItemStyledText.h"
#include "text/items/ResourceItemStyledTextLayer.h"
#include "text/items/ResourceItemSwitch.h"
#include "text/items/ResourceItemSwitchBranch.h"
#include "text/items/ResourceItemWaitingKey.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const float kRussianCharTime = 0.045f;
const float kOtherCharTime = 0.055f;

int languageByCode(const char* code)
{
	// The position in this table is the language id, so "en" gives 1 and "fr" gives 4. An unlisted
	// code gives kResourceItemAllLanguages, which is 7, the first number past the table. An eighth
	// language would need a new loop bound and a different value for that constant.
	static const char* const kCodes[] = {"ru", "en", "ge", "kg", "fr", "sp", "ch"};
	for (int language = 0; language < 7; ++language)
		if (std::strcmp(code, kCodes[language]) == 0)
			return language;
	return kResourceItemAllLanguages;
}

int speakerByName(const char* name)
{
	// A missing speaker attribute and an unrecognised name both count as the player; "other" and
	// "none" are matched with exact case.
	if (!name)
		return DialogSpeakerPlayer;
	if (std::strcmp(name, "other") == 0)
		return DialogSpeakerOther;
	if (std::strcmp(name, "none") == 0)
		return DialogSpeakerNone;
	return DialogSpeakerPlayer;
}

std::string textOf(const tinyxml2::XMLElement* element)
{
	// A missing element and an element without text both become "", so callers can pass the result
	// of a child lookup without testing it.
	const char* text = element ? element->GetText() : nullptr;
	return text ? text : "";
}

std::string dialogChildText(const tinyxml2::XMLElement* parent, const char* name)
{
	return textOf(parent->FirstChildElement(name));
}

float childNumber(const tinyxml2::XMLElement* parent, const char* name)
{
	// atof gives 0 when no number can be read, so a missing child and a malformed one both yield 0
	// here, replacing whatever default the item's field had.
	return static_cast<float>(std::atof(dialogChildText(parent, name).c_str()));
}

ResourceItem* readText(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemText();
	item->text = textOf(element);
	item->speaker = speakerByName(element->Attribute("speaker"));
	float charTime = 0.0f;
	if (element->QueryFloatAttribute("charTime", &charTime) != tinyxml2::XML_SUCCESS)
		charTime = 0.0f;
	// A missing attribute, an unreadable one and an explicit 0 all lead here, so a file cannot ask
	// for zero time per character.
	if (charTime == 0.0f)
		charTime = GameSettings::getInstance()->getLanguage() == LanguageRu ? kRussianCharTime : kOtherCharTime;
	item->charTime = charTime;
	// The duration grows with the length that size() reports: a length of 20 at the non-Russian
	// default of 0.055 gives 1.1.
	item->duration = static_cast<float>(item->text.size()) * charTime;
	// The query writes only on success, so without a readable size the item keeps its own default.
	element->QueryFloatAttribute("size", &item->size);
	return item;
}

void readAnimation(const tinyxml2::XMLElement* element, ResourceItemSkeletonAnimation* item)
{
	item->file = dialogChildText(element, "file");
	item->animationName = dialogChildText(element, "name");
	item->scale = childNumber(element, "scale");
}

ResourceItem* readWaitingKey(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemWaitingKey();
	// The first child is taken whatever its name; the ones after it are found by the name "key".
	// An element without children leaves the key list empty.
	const tinyxml2::XMLElement* key = element->FirstChildElement();
	while (key)
	{
		// A name the table lacks is kept as key code 0 rather than dropped.
		item->keys.push_back(KeyTextHooks::keyCode(textOf(key)));
		key = key->NextSiblingElement("key");
	}
	return item;
}

ResourceItem* readStyledText(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemStyledText();
	item->caption = dialogChildText(element, "caption_text");
	item->font = dialogChildText(element, "font");
	item->fontSize = childNumber(element, "font_size");
	// The position is set only when both coordinates are present; with just one of them the item
	// keeps its default position.
	if (element->FirstChildElement("position_x") && element->FirstChildElement("position_y"))
		item->position = engine::Vec2(childNumber(element, "position_x"), childNumber(element, "position_y"));
	return item;
}

ResourceItem* readStyledTextLayer(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemStyledTextLayer();
	item->font = dialogChildText(element, "font");
	item->fontSize = childNumber(element, "font_size");
	const tinyxml2::XMLElement* size = element->FirstChildElement("font_size");
	// The list of lines is found by its place, not its name: it is the element right after
	// "font_size". Without a "font_size" element, or with nothing after it, the layer gets no
	// lines.
	const tinyxml2::XMLElement* lines = size ? size->NextSiblingElement() : nullptr;
	for (const tinyxml2::XMLElement* line = lines ? lines->FirstChildElement() : nullptr; line;
		 line = line->NextSiblingElement())
	{
		const std::string text = textOf(line);
		// An empty line is stored as a single space, so it keeps its place in the list and is
		// never an empty string.
		item->lines.push_back(text.empty() ? " " : text);
	}
	return item;
}

ResourceItem* readSwitch(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemSwitch();
	if (const char* id = element->Attribute("id"))
		item->id = id;
	for (const tinyxml2::XMLElement* branchElement = element->FirstChildElement("switchitem"); branchElement;
		 branchElement = branchElement->NextSiblingElement("switchitem"))
	{
		// The branch is added to the switch even when it has no value attribute or none of its
		// children could be read; its value then stays "".
		auto* branch = new ResourceItemSwitchBranch();
		if (const char* value = branchElement->Attribute("value"))
			branch->value = value;
		// Going through readResourceItem gives nested items the same common attributes and miss
		// reports as top-level ones, and lets a branch hold another switch.
		for (const tinyxml2::XMLElement* child = branchElement->FirstChildElement(); child;
			 child = child->NextSiblingElement())
			if (ResourceItem* branchItem = readResourceItem(child))
				branch->items.push_back(branchItem);
		item->branches.push_back(branch);
	}
	return item;
}

ResourceItem* readSprite(const tinyxml2::XMLElement* element)
{
	auto* item = new ResourceItemSprite();
	item->file = dialogChildText(element, "file");
	item->scale = childNumber(element, "scale");
	return item;
}

ResourceItem* readByName(const tinyxml2::XMLElement* element)
{
	// Names are compared with exact case. A new kind of item needs its own test here; without one
	// it falls through to null, which readResourceItem reports as a content miss.
	const char* name = element->Name();
	if (std::strcmp(name, "text") == 0)
		return readText(element);
	if (std::strcmp(name, "animation") == 0)
	{
		auto* item = new ResourceItemSkeletonAnimation();
		readAnimation(element, item);
		return item;
	}
	if (std::strcmp(name, "hint") == 0)
	{
		// The hint item is filled through the skeleton animation type, so both kinds read the same
		// "file", "name" and "scale" children.
		auto* item = new ResourceItemHintAnimation();
		readAnimation(element, item);
		return item;
	}
	if (std::strcmp(name, "delay") == 0)
	{
		auto* item = new ResourceItemDelay();
		item->seconds = static_cast<float>(std::atof(textOf(element).c_str()));
		return item;
	}
	if (std::strcmp(name, "waiting_key") == 0)
		return readWaitingKey(element);
	if (std::strcmp(name, "styled_text_item") == 0)
		return readStyledText(element);
	if (std::strcmp(name, "styled_text_layer") == 0)
		return readStyledTextLayer(element);
	if (std::strcmp(name, "switch") == 0)
		return readSwitch(element);
	if (std::strcmp(name, "sprite") == 0)
		return readSprite(element);
	return nullptr;
}

void applyCommonAttributes(const tinyxml2::XMLElement* element, ResourceItem* item)
{
	if (const char* skip = element->Attribute("keyboard_skip"))
	{
		// Only the exact words "true" and "false" change the flag; another value, such as "1",
		// leaves the item's default of true.
		if (std::strcmp(skip, "true") == 0)
			item->keyboardSkip = true;
		else if (std::strcmp(skip, "false") == 0)
			item->keyboardSkip = false;
	}
	// Both margins keep their default of 0 when the attribute is missing or is not a number.
	element->QueryFloatAttribute("marginTop", &item->marginTop);
	element->QueryFloatAttribute("marginBottom", &item->marginBottom);
	if (const char* language = element->Attribute("language"))
		item->language = languageByCode(language);
}
} // namespace

ResourceItem* readResourceItem(const tinyxml2::XMLElement* element)
{
	if (!element)
		return nullptr;
	ResourceItem* item = readByName(element);
	if (item)
		applyCommonAttributes(element, item);
	else
		ContentMiss::report("DialogFileReader", ContentMiss::kItem, element->Name());
	return item;
}

std::map<std::string, DialogResource*> readDialogFile(const std::string& fileName)
{
	const std::string path = GameSettings::getInstance()->getLanguageDialogFolder() + fileName;
	std::string text;
	if (!readXmlText(path, text))
		return {};
	return readDialogText(text, path);
}

std::map<std::string, DialogResource*> readDialogText(const std::string& text, const std::string& source)
{
	std::map<std::string, DialogResource*> dialogs;
	std::unique_ptr<tinyxml2::XMLDocument> document(parseXmlDocument(text, source));
	if (!document || !document->RootElement())
		return dialogs;

	// Everything after the first "dialog" element is a dialog, whatever its name.
	for (const tinyxml2::XMLElement* dialog = document->RootElement()->FirstChildElement("dialog"); dialog;
		 dialog = dialog->NextSiblingElement())
	{
		const tinyxml2::XMLElement* nameElement = dialog->FirstChildElement("name");
		const char* name = nameElement ? nameElement->GetText() : nullptr;
		// The items element is whichever element directly follows "name", so the order of a
		// dialog's children matters.
		const tinyxml2::XMLElement* itemsElement = nameElement ? nameElement->NextSiblingElement() : nullptr;
		// A dialog without a name or without items says nothing; skip it.
		if (!name || !itemsElement)
			continue;

		std::vector<ResourceItem*> items;
		for (const tinyxml2::XMLElement* child = itemsElement->FirstChildElement(); child;
			 child = child->NextSiblingElement())
		{
			// Unknown elements yield null and are left out, so an item's index counts only the
			// elements that were understood.
			if (ResourceItem* item = readResourceItem(child))
				items.push_back(item);
		}

		auto* resource = new DialogResource(name, std::move(items));
		auto found = dialogs.find(name);
		// The map holds raw pointers and emplace does not overwrite an existing key, so the
		// earlier dialog is deleted and its slot reused; otherwise one of the two would leak.
		if (found != dialogs.end())
		{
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
