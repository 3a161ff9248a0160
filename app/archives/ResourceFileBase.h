#pragma once

#include "app/archives/ResourceEntry.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

/// First four bytes of an archive, little-endian.
constexpr uint32_t kResourceArchiveMagic = 0x4AA4E110u;
/// Magic, index size and entry count.
constexpr uint32_t kResourceArchiveHeaderSize = 12;

/// The path of an archive file in the executable's folder.
std::string resourceArchivePath(const std::string& archiveName);

// A mounted resource archive: its index and the reading of stored files.
class ResourceFileBase
{
public:
    explicit ResourceFileBase(const std::string& path);
    virtual ~ResourceFileBase();
    ResourceFileBase(const ResourceFileBase&) = delete;
    ResourceFileBase& operator=(const ResourceFileBase&) = delete;

    /// Reads the index; false when the file cannot be opened or is not an archive.
    virtual bool open() = 0;
    /// The entry's bytes, deciphered for the text-like extensions (then always NUL-terminated),
    /// allocated with malloc for engine::Data to take over; null when it cannot be read.
    virtual unsigned char* getFileData(const std::string& name, bool addNul) = 0;
    /// The raw stored bytes of an entry from a stream the caller opened (malloc'd), or null.
    virtual unsigned char* readEntry(std::istream& stream, const std::string& name, bool addNul);

    /// The entry of a name (compared byte for byte), or null.
    const ResourceEntry* findEntry(const std::string& name) const;
    const std::map<std::string, ResourceEntry>& getEntries() const { return _entries; }
    const std::string& getPath() const { return _path; }

    /// Whether entries of this name are stored enciphered (".xml", ".json", ".atlas" ...).
    static bool isEncipheredName(const std::string& name);

protected:
    std::string _path;
    std::map<std::string, ResourceEntry> _entries;
};
