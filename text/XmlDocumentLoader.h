#pragma once

#include <string>

namespace tinyxml2
{
class XMLDocument;
}

/// Reads a file through the engine's file access (archives or disk) and parses it with entities
/// processed and whitespace kept. Null when the file cannot be read, or (with one log line) when
/// it is not well-formed; the caller deletes the document.
tinyxml2::XMLDocument* loadXmlDocument(const std::string& path);
