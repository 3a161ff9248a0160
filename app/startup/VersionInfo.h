#pragma once

#include <string>

/// The version file and the text the main menu shows ("major.minor.revision[ message]").
struct VersionInfo
{
    std::string path;
    std::string version;
};

/// Fills the record's version text from its file; missing parts read as empty.
void readVersion(VersionInfo& info);
/// The same from the version file's text already in memory (messages name the record's path).
void readVersionText(VersionInfo& info, const std::string& text);
