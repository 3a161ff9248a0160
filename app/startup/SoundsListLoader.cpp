/*
 * Turns a sound list's XML into a map from sound name to file, through load for a file or loadText
 * for text already in memory.
 */
#include "app/startup/SoundsListLoader.h"

#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

SoundsListLoader::SoundsListLoader(const std::string& fileName)
    : XMLContentParser(fileName)
{
}

void SoundsListLoader::load()
{
    loadText(engine::FileUtils::getInstance()->getStringFromFile(_fileName));
}

void SoundsListLoader::loadText(const std::string& text)
{
    // Filled apart and moved in at the end, so a failed parse leaves an empty list, not the old
    // one. A repeated name keeps its last file.
    std::map<std::string, std::string> sounds;
    std::unique_ptr<tinyxml2::XMLDocument> document = parseDocument(text, _fileName);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // Rows start at the first "sound"; from there every sibling is a row whatever its name.
    for (const tinyxml2::XMLElement* row = root ? root->FirstChildElement("sound") : nullptr; row;
         row = row->NextSiblingElement())
        sounds[childText(row, "name")] = childText(row, "file");
    _sounds = std::move(sounds);
}
