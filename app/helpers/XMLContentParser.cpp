/*
 * Turns XML text into a parsed document, logging the reason when it can't. Loading by file name
 * only fetches the text and hands it to the in-memory parser, so both routes fail in the same way.
 */
#include "app/helpers/XMLContentParser.h"

#include "app/services/Logger.h"
#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

XMLContentParser::XMLContentParser(const std::string& fileName)
    : _fileName(fileName)
{
}

std::unique_ptr<tinyxml2::XMLDocument> XMLContentParser::loadDocument(const std::string& fileName)
{
    return parseDocument(engine::FileUtils::getInstance()->getStringFromFile(fileName), fileName);
}

std::unique_ptr<tinyxml2::XMLDocument> XMLContentParser::parseDocument(const std::string& text,
                                                                       const std::string& source)
{
    // A missing file reads as empty text, and an empty one has nothing to parse either.
    if (text.empty())
    {
        Logger::getInstance()->log("XML - cannot read " + source);
        return nullptr;
    }
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (document->Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        Logger::getInstance()->log("XML - not well-formed " + source + ": " + document->ErrorStr());
        return nullptr;
    }
    // The document owns its elements, so the caller must keep it alive while using pointers into
    // it.
    return document;
}

std::string XMLContentParser::childText(const tinyxml2::XMLElement* parent, const char* name)
{
    // Takes the first child of that name, and a null parent gives empty text, so lookups can be
    // chained. The result is a copy that outlives the document.
    const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    const char* text = child ? child->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}
