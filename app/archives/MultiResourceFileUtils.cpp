/*
 * Routes the engine's file calls to the mounted archives and falls back to the base FileUtils for
 * names that none of them holds. Each call starts with findReader(), which asks the archives in
 * mounting order. Once an archive holds the name its answer is final: a failed read gives an empty
 * result or null, not the loose file of that name.
 */
#include "app/archives/MultiResourceFileUtils.h"

#include "app/archives/ResourceFileReader.h"

#include <cstdlib>
#include <cstring>

MultiResourceFileUtils::MultiResourceFileUtils()
{
    // Ready to answer loose names as soon as it is installed.
    init();
}

MultiResourceFileUtils::~MultiResourceFileUtils() = default;

bool MultiResourceFileUtils::mountArchive(const std::string& path)
{
    // The reader joins the list only after its index has loaded; on failure it is destroyed here.
    auto reader = std::make_unique<ResourceFileReader>(path);
    if (!reader->open())
        return false;
    _readers.push_back(std::move(reader));
    return true;
}

void MultiResourceFileUtils::addReader(std::unique_ptr<ResourceFileBase> reader)
{
    if (reader)
        _readers.push_back(std::move(reader));
}

ResourceFileBase* MultiResourceFileUtils::findReader(const std::string& filename) const
{
    // The pointer handed back stays owned by the list, so callers must not delete it.
    for (const auto& reader : _readers)
    {
        if (reader->findEntry(filename))
            return reader.get();
    }
    return nullptr;
}

std::string MultiResourceFileUtils::getStringFromFile(const std::string& filename) const
{
    ResourceFileBase* reader = findReader(filename);
    if (!reader)
        return FileUtils::getStringFromFile(filename);
    // The NUL is requested because the string is built from a plain char pointer and ends at the
    // first zero byte.
    unsigned char* bytes = reader->getFileData(filename, true);
    if (!bytes)
        return std::string();
    std::string text(reinterpret_cast<const char*>(bytes));
    std::free(bytes);
    return text;
}

engine::Data MultiResourceFileUtils::getDataFromFile(const std::string& filename) const
{
    ResourceFileBase* reader = findReader(filename);
    if (!reader)
        return FileUtils::getDataFromFile(filename);
    engine::Data data;
    unsigned char* bytes = reader->getFileData(filename, false);
    // The data object takes over the malloc'd buffer, so it is not freed here. The length comes
    // from the index and leaves out any added NUL.
    if (bytes)
        data.fastSet(bytes, static_cast<ssize_t>(reader->findEntry(filename)->size));
    return data;
}

unsigned char* MultiResourceFileUtils::getFileData(const std::string& filename, const char* mode, ssize_t* size) const
{
    ResourceFileBase* reader = findReader(filename);
    if (!reader)
        return FileUtils::getFileData(filename, mode, size);
    unsigned char* bytes = reader->getFileData(filename, false);
    // size may be null. A failed read reports 0, and mode matters only for loose files.
    if (size)
        *size = bytes ? static_cast<ssize_t>(reader->findEntry(filename)->size) : 0;
    return bytes;
}

std::string MultiResourceFileUtils::fullPathForFilename(const std::string& filename) const
{
    // Archived names stay as they are, so later calls with the "full path" find the archive again.
    if (findReader(filename))
        return filename;
    return FileUtils::fullPathForFilename(filename);
}

bool MultiResourceFileUtils::isFileExist(const std::string& filename) const
{
    // True means that an index lists the name, not that its bytes can be read.
    if (findReader(filename))
        return true;
    return FileUtils::isFileExist(filename);
}

long MultiResourceFileUtils::getFileSize(const std::string& filepath) const
{
    if (ResourceFileBase* reader = findReader(filepath))
        return static_cast<long>(reader->findEntry(filepath)->size);
    return FileUtils::getFileSize(filepath);
}
