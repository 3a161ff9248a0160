/*
 * Parses an archive's index into the entry map and reads single entries through POSIX file calls.
 * open() checks the header, loads the whole index block and records each name with its range;
 * getFileData() looks the range up, reads it and deciphers it in the same buffer if the name calls
 * for it. Reads share only the path, the map and the key. open() rewrites the map without a lock,
 * so it must finish before other threads start reading.
 */
#include "app/archives/ResourceFileReader.h"

#include "app/archives/DataCipher.h"
#include "app/services/Logger.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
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
    // Cleared before any check, so a failed reopen does not leave entries from an earlier index.
    _entries.clear();
    // Opened at the end so that tellg() gives the file size, which later bounds the index and the
    // entries.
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
    const uint32_t indexSize = readLittleEndian(header + 4);
    const uint32_t entryCount = readLittleEndian(header + 8);
    // Limits the allocation below to the file's real size and keeps its subtraction from wrapping.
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
    // The position test covers an empty block and a count larger than the entries present; either
    // way the loop just ends.
    for (uint32_t parsed = 0; parsed < entryCount && position < block.size(); ++parsed)
    {
        const void* nul = std::memchr(block.data() + position, 0, block.size() - position);
        if (!nul)
            break;
        const size_t nameEnd = static_cast<const unsigned char*>(nul) - block.data();
        // A name needs eight more bytes after its NUL, four for the size and four for the offset.
        // A cut-off last entry is dropped.
        if (block.size() - (nameEnd + 1) < 8)
            break;
        ResourceEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(block.data() + position), nameEnd - position);
        entry.size = readLittleEndian(block.data() + nameEnd + 1);
        entry.offset = readLittleEndian(block.data() + nameEnd + 5);
        position = nameEnd + 9;
        // Kept in the index (the archive owns the name) but reads of it give null.
        if (std::streamoff(entry.offset) + std::streamoff(entry.size) > fileSize)
            ++outOfRange;
        // If a name occurs twice, the later entry replaces the earlier one.
        _entries[entry.name] = entry;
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
    // Every read opens its own descriptor, so loading threads read one archive side by side.
    const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info;
    const size_t size = entry->size;
    const bool enciphered = isEncipheredName(name);
    unsigned char* buffer = nullptr;
    // Checked against the size at the time of the read, so a file that shrank after open() is
    // caught. The 64-bit sum cannot wrap as a 32-bit one could.
    if (::fstat(fd, &info) == 0 && uint64_t(entry->offset) + size <= uint64_t(info.st_size))
    {
        // The extra byte leaves room for the NUL and keeps an empty entry from asking for zero
        // bytes.
        buffer = static_cast<unsigned char*>(std::malloc(size + 1));
        size_t done = 0;
        while (buffer && done < size)
        {
            // pread() may return less than asked: if 600 of 1000 bytes arrive, the next round asks
            // for 400 at offset + 600. An interrupted call is simply repeated.
            const ssize_t n = ::pread(fd, buffer + done, size - done, off_t(entry->offset) + off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            // An error or an early end of file discards the partial data, so callers get the whole
            // entry or null.
            if (n <= 0)
            {
                std::free(buffer);
                buffer = nullptr;
                break;
            }
            done += size_t(n);
        }
    }
    ::close(fd);
    if (!buffer)
        return nullptr;
    // XOR keeps the length, so the entry's listed size still describes the deciphered bytes.
    if (enciphered)
        xorWithKeyInPlace(buffer, size, archiveCipherKey());
    // Deciphered text always ends in a NUL; other entries only when asked.
    if (enciphered || addNul)
        buffer[size] = 0;
    return buffer;
}
