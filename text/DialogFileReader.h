#pragma once

#include <map>
#include <string>

class DialogResource;
class ResourceItem;

namespace tinyxml2
{
class XMLElement;
}

/// Reads a dialog file of the current language's dialog folder: dialog name -> new dialog (the
/// caller owns them). A missing or malformed file gives an empty map; a later dialog of the
/// same name replaces an earlier one.
std::map<std::string, DialogResource*> readDialogFile(const std::string& fileName);
/// The same from a dialog file's text already in memory; the source names it in the log.
std::map<std::string, DialogResource*> readDialogText(const std::string& text, const std::string& source);

/// A new item for a dialog element, or null for an element this reader does not know.
ResourceItem* readResourceItem(const tinyxml2::XMLElement* element);
