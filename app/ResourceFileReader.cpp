/*
 * Loads an archive's index into a map of names to byte ranges, then serves single stored files by
 * opening the archive again for each read. open() must succeed before getFileData() can find a
 * name; a failed open() leaves the map empty. Entry data stays on disk until it is asked for.
 * Names that count as enciphered are XORed with the archive key on the way out, the rest are
 * returned as stored.
 */
#include "app/ResourceFileReader.h"

#include "app/DataCipher.h"
#include "app/Logger.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
// Built by shifts, so the result does not depend on the host's byte order: bytes 10 E1 A4 4A give
// 0x4AA4E110.
uint32_t readLittleEndian(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
}
} // namespace

ResourceFileReader::ResourceFileReader(const std::string& path)
    : ResourceFileBase(path)
{
}

bool ResourceFileReader::open()
{
    _entries.clear();
    std::ifstream in(_path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);

    unsigned char header[kResourceArchiveHeaderSize];
    if (fileSize < std::streamoff(kResourceArchiveHeaderSize) ||
        !in.read(reinterpret_cast<char*>(header), sizeof(header)))
    {
        Logger::getInstance()->log("ResourceFileReader - not an archive: " + _path);
        return false;
    }
    if (readLittleEndian(header) != kResourceArchiveMagic)
    {
        Logger::getInstance()->log("ResourceFileReader - wrong magic: " + _path);
        return false;
    }
    // The index size counts the 12 header bytes too: 112 means 100 bytes of entries follow, 12
    // means none.
    const uint32_t indexSize = readLittleEndian(header + 4);
    const uint32_t entryCount = readLittleEndian(header + 8);
    // Must come before the subtraction below, which would wrap to a huge unsigned size for values
    // under 12.
    if (indexSize < kResourceArchiveHeaderSize || std::streamoff(indexSize) > fileSize)
    {
        Logger::getInstance()->log("ResourceFileReader - bad index size: " + _path);
        return false;
    }

    std::vector<unsigned char> block(indexSize - kResourceArchiveHeaderSize);
    if (!block.empty() && !in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size())))
    {
        Logger::getInstance()->log("ResourceFileReader - short index: " + _path);
        return false;
    }

    size_t position = 0;
    int outOfRange = 0;
    // The entry count is only an upper limit. A block that ends early stops the loop, and the
    // entries parsed so far are kept.
    for (uint32_t parsed = 0; parsed < entryCount; ++parsed)
    {
        const void* nul = std::memchr(block.data() + position, 0, block.size() - position);
        if (!nul)
            break;
        const size_t nameEnd = static_cast<const unsigned char*>(nul) - block.data();
        if (block.size() - (nameEnd + 1) < 8)
            break;
        ResourceEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(block.data() + position), nameEnd - position);
        entry.size = readLittleEndian(block.data() + nameEnd + 1);
        entry.offset = readLittleEndian(block.data() + nameEnd + 5);
        // Skips the NUL and two four-byte numbers: a five-letter name at 0 has its NUL at 5, size
        // at 6, offset at 10, and the next name at 14.
        position = nameEnd + 9;
        // Kept in the index (the archive owns the name) but reads of it give null.
        if (std::streamoff(entry.offset) + std::streamoff(entry.size) > fileSize)
            ++outOfRange;
        _entries[entry.name] = entry;
        if (position >= block.size())
            break;
    }
    if (outOfRange > 0)
        Logger::getInstance()->log("ResourceFileReader - " + std::to_string(outOfRange) +
                                   " entries lie beyond the end of " + _path);
    return true;
}

unsigned char* ResourceFileReader::getFileData(const std::string& name, bool addNul)
{
    const ResourceEntry* entry = findEntry(name);
    if (!entry)
        return nullptr;
    std::ifstream in(_path, std::ios::binary);
    if (!in)
        return nullptr;
    unsigned char* buffer = readEntry(in, name, addNul);
    if (!buffer || !isEncipheredName(name))
        return buffer;

    const size_t size = entry->size;
    // The explicit length keeps zero bytes inside the enciphered data, and XOR leaves the length
    // unchanged.
    const std::string plain = xorWithKey(std::string(reinterpret_cast<const char*>(buffer), size), archiveCipherKey());
    std::free(buffer);
    // The spare byte holds a NUL whatever addNul says. The caller frees the result with free().
    auto* result = static_cast<unsigned char*>(std::malloc(size + 1));
    if (!result)
        return nullptr;
    std::memcpy(result, plain.data(), size);
    result[size] = 0;
    return result;
}
