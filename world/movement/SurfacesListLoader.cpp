/*
 * Turns the XML surface list into a map of newly allocated records, one for each distinct surface
 * name, each carrying its sound resources by type name. load fetches the text and passes it to
 * loadText, which fills a local map and moves it into the member at the end.
 */
#include "world/movement/SurfacesListLoader.h"

#include "world/movement/SurfaceInfo.h"

#include "engine/files/FileUtils.h"

#include <tinyxml2.h>

SurfacesListLoader::SurfacesListLoader(const std::string& fileName)
    : XMLContentParser(fileName)
{
}

void SurfacesListLoader::load()
{
    loadText(engine::FileUtils::getInstance()->getStringFromFile(_fileName));
}

void SurfacesListLoader::loadText(const std::string& text)
{
    std::map<std::string, SurfaceInfo*> surfaces;
    std::unique_ptr<tinyxml2::XMLDocument> document = parseDocument(text, _fileName);
    // A failed parse or an absent root gives the loop nothing to visit, so the held map ends up
    // empty.
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    for (const tinyxml2::XMLElement* surface = root ? root->FirstChildElement("surface") : nullptr; surface;
         surface = surface->NextSiblingElement("surface"))
    {
        auto* info = new SurfaceInfo();
        info->name = childText(surface, "name");
        if (const tinyxml2::XMLElement* sounds = surface->FirstChildElement("sounds"))
        {
            // A type name repeated within one surface keeps its last resource.
            for (const tinyxml2::XMLElement* sound = sounds->FirstChildElement("sound"); sound;
                 sound = sound->NextSiblingElement("sound"))
                info->sounds[childText(sound, "typename")] = childText(sound, "resource");
        }
        // A later surface of the same name replaces the earlier one, which nobody else holds yet.
        auto found = surfaces.find(info->name);
        if (found != surfaces.end())
        {
            delete found->second;
            found->second = info;
        }
        else
        {
            surfaces[info->name] = info;
        }
    }
    _surfaces = std::move(surfaces);
}
