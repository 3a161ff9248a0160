#pragma once

#include <string>

namespace tinyxml2
{
class XMLDocument;
}

/// Reads a file through the engine's file access (archives or disk) into text. False when it
/// cannot be read (silently: a language may lack the file) or is empty (with one log line).
bool readXmlText(const std::string& path, std::string& text);
/// Parses a document's text with entities processed and whitespace kept. Null, with one log line
/// naming the source, when it is not well-formed; the caller deletes the document.
tinyxml2::XMLDocument* parseXmlDocument(const std::string& text, const std::string& source);
/// readXmlText, then parseXmlDocument. Null when the file cannot be read or is not well-formed.
tinyxml2::XMLDocument* loadXmlDocument(const std::string& path);
