/*
 * Gives archive readers their shared parts: index lookup, the extension test for enciphered names,
 * and a range-checked read of one entry. readEntry() returns the bytes as stored, so deciphering
 * is left to its caller. The index starts empty and has to be filled by a derived class before
 * lookups succeed.
 */
#include "app/archives/ResourceFileBase.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <unistd.h>

std::string resourceArchivePath(const std::string& archiveName)
{
    char buffer[PATH_MAX];
    // readlink() adds no NUL, so the returned length marks the end. "/opt/game/app" becomes
    // "/opt/game/", with the slash kept for appending the name; a failure falls back to "./".
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    std::string folder;
    if (length > 0)
    {
        folder.assign(buffer, static_cast<size_t>(length));
        const size_t slash = folder.rfind('/');
        folder = slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
    }
    else
    {
        folder = "./";
    }
    return folder + archiveName;
}

ResourceFileBase::ResourceFileBase(const std::string& path)
    : _path(path)
{
}

ResourceFileBase::~ResourceFileBase() = default;

const ResourceEntry* ResourceFileBase::findEntry(const std::string& name) const
{
    auto found = _entries.find(name);
    // Points into the map, so it is valid only until the entries are cleared, as a new open() may
    // do.
    return found == _entries.end() ? nullptr : &found->second;
}

bool ResourceFileBase::isEncipheredName(const std::string& name)
{
    static const char* const kExtensions[] = {".fsh", ".plist", ".ExportJson", ".json", ".xml", ".pex", ".atlas"};
    // Only the text from the last dot counts, and case matters: "menu.v2.json" matches,
    // "menu.JSON" does not.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const char* extension = name.c_str() + dot;
    for (const char* listed : kExtensions)
    {
        if (std::strcmp(extension, listed) == 0)
            return true;
    }
    return false;
}

unsigned char* ResourceFileBase::readEntry(std::istream& stream, const std::string& name, bool addNul)
{
    const ResourceEntry* entry = findEntry(name);
    if (!entry)
        return nullptr;
    // Never trust the index with an allocation: the range must lie inside the file.
    stream.seekg(0, std::ios::end);
    const std::streamoff fileSize = stream.tellg();
    if (!stream || std::streamoff(entry->offset) + std::streamoff(entry->size) > fileSize)
        return nullptr;
    stream.seekg(entry->offset, std::ios::beg);
    if (!stream)
        return nullptr;
    const size_t size = entry->size;
    // Asks for at least one byte, since malloc(0) may return null and an empty entry would look
    // like a failure.
    auto* buffer = static_cast<unsigned char*>(std::malloc(size + (addNul ? 1 : 0) + (size == 0 && !addNul ? 1 : 0)));
    if (!buffer)
        return nullptr;
    stream.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
    if (static_cast<size_t>(stream.gcount()) != size)
    {
        // The archive is shorter than the index says: nothing rather than half a file.
        std::free(buffer);
        return nullptr;
    }
    if (addNul)
        buffer[size] = 0;
    return buffer;
}
