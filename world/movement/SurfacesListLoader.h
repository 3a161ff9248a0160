#pragma once

#include "app/helpers/XMLContentParser.h"

#include <map>
#include <string>

struct SurfaceInfo;

// Reads the ground surface list; the records it makes are handed on with the map
// (the surface table owns them from then on).
class SurfacesListLoader : public XMLContentParser
{
public:
    explicit SurfacesListLoader(const std::string& fileName);
    virtual ~SurfacesListLoader() = default;

    /// Replaces the held map with the file's (empty when the file is missing or malformed).
    virtual void load();
    /// The same from the list's text already in memory (messages name the file name).
    void loadText(const std::string& text);
    /// A copy of the map; the records are shared, not copied.
    std::map<std::string, SurfaceInfo*> getSurfaces() const { return _surfaces; }

private:
    std::map<std::string, SurfaceInfo*> _surfaces;
};
