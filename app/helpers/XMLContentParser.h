#pragma once

#include <memory>
#include <string>

namespace tinyxml2
{
class XMLDocument;
class XMLElement;
}

// Base of the start-up list loaders: the name of the XML document they read.
class XMLContentParser
{
public:
    explicit XMLContentParser(const std::string& fileName);

    const std::string& getFileName() const { return _fileName; }

    /// Reads and parses a document through the engine's file access (archives or disk);
    /// null, with one log line, when it cannot be read or is not well-formed.
    static std::unique_ptr<tinyxml2::XMLDocument> loadDocument(const std::string& fileName);
    /// Parses a document's text already in memory; null, with one log line naming the source,
    /// when it is empty or not well-formed.
    static std::unique_ptr<tinyxml2::XMLDocument> parseDocument(const std::string& text, const std::string& source);
    /// The text of a child element; empty when the child or its text is missing.
    static std::string childText(const tinyxml2::XMLElement* parent, const char* name);

protected:
    std::string _fileName;
};
