/*
 * Turns a credits XML file of the current language into page objects keyed by name, which the
 * caller must delete. loadPages walks the page elements, reads their values through childText and
 * their items through readResourceItem, then fills in timing, speed and type. The order of a
 * page's children matters, since the item list is found by its place and not by its name.
 */
#include "text/AuthorsPageResource.h"

#include "app/state/GameSettings.h"
#include "text/DialogFileReader.h"
#include "text/ResourceItem.h"
#include "text/XmlDocumentLoader.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <memory>

namespace
{
// Null both for an absent child and for one without text, so a single test in loadPages covers
// both.
const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
	const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
	return child ? child->GetText() : nullptr;
}
} // namespace

AuthorsPageResource::AuthorsPageResource(const std::string& name, std::vector<ResourceItem*> items)
	: ResourceItemContainer(name, std::move(items))
{
}

std::map<std::string, AuthorsPageResource*> AuthorsPageResource::loadPages(const std::string& fileName)
{
	std::map<std::string, AuthorsPageResource*> pages;
	const std::string path = GameSettings::getInstance()->getLanguageDialogFolder() + fileName;
	std::unique_ptr<tinyxml2::XMLDocument> document(loadXmlDocument(path));
	if (!document || !document->RootElement())
		return pages;

	for (const tinyxml2::XMLElement* page = document->RootElement()->FirstChildElement("page"); page;
		 page = page->NextSiblingElement())
	{
		const char* name = childText(page, "name");
		const char* fadeIn = childText(page, "fadeIn");
		const char* fadeOut = childText(page, "fadeOut");
		const char* delay = childText(page, "delay");
		// A page without its timing is malformed; leave it out.
		if (!name || !fadeIn || !fadeOut || !delay)
			continue;

		const tinyxml2::XMLElement* typeElement = page->FirstChildElement("type");
		// The items sit in the element right after "type", or right after "delay" when there is no
		// "type". The check above proved that "delay" exists, so before is not null here.
		const tinyxml2::XMLElement* before = typeElement ? typeElement : page->FirstChildElement("delay");
		const tinyxml2::XMLElement* itemsElement = before->NextSiblingElement();
		std::vector<ResourceItem*> items;
		for (const tinyxml2::XMLElement* child = itemsElement ? itemsElement->FirstChildElement() : nullptr; child;
			 child = child->NextSiblingElement())
			if (ResourceItem* item = readResourceItem(child))
				items.push_back(item);

		auto* resource = new AuthorsPageResource(name, std::move(items));
		resource->fadeIn = static_cast<float>(std::atof(fadeIn));
		resource->fadeOut = static_cast<float>(std::atof(fadeOut));
		resource->delay = static_cast<float>(std::atof(delay));
		const char* speed = childText(page, "scrollPiselInSec");
		resource->scrollSpeed = speed ? static_cast<float>(std::atof(speed)) : 0.0f;
		const char* type = typeElement ? typeElement->GetText() : nullptr;
		// Exact match: any other text, even "SCROLL" with spaces around it, gives a view page.
		resource->type = type && std::string(type) == "SCROLL" ? AuthorsPageTypeScroll : AuthorsPageTypeView;

		auto found = pages.find(name);
		if (found != pages.end())
		{
			// The map holds raw pointers, so the earlier page of that name is freed before the
			// later one takes its place.
			delete found->second;
			found->second = resource;
		}
		else
		{
			pages.emplace(name, resource);
		}
	}
	return pages;
}
