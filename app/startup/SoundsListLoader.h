#pragma once

#include "app/helpers/XMLContentParser.h"

#include <map>
#include <string>

// Reads a sound list: each sound id the code plays and the event path it stands for.
class SoundsListLoader : public XMLContentParser
{
public:
    explicit SoundsListLoader(const std::string& fileName);
    virtual ~SoundsListLoader() = default;

    /// Replaces the held list with the file's (empty when the file is missing or malformed).
    virtual void load();
    /// The same from the list's text already in memory (messages name the file name).
    void loadText(const std::string& text);
    std::map<std::string, std::string> getSounds() const { return _sounds; }

private:
    std::map<std::string, std::string> _sounds;
};
