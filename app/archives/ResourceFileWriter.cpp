/*
 * Packs named byte strings into one archive image in memory and saves it. Files are gathered
 * first, singly or by walking a folder, and kept in the order they were added. Building then lays
 * out a header, an index and the contents, walking that list afresh for each part, so the index
 * and the contents must keep the same order for the offsets to hold.
 */
#include "app/archives/ResourceFileWriter.h"

#include "app/archives/DataCipher.h"
#include "app/archives/ResourceFileBase.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <fstream>

namespace
{
void appendLittleEndian(std::string& out, uint32_t value)
{
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
    out.push_back(char((value >> 16) & 0xFF));
    out.push_back(char((value >> 24) & 0xFF));
}
} // namespace

void ResourceFileWriter::addFile(const std::string& name, const std::string& bytes)
{
    // Names are not checked for duplicates: adding one twice stores two index entries and two
    // bodies.
    _files.emplace_back(name, bytes);
}

std::string ResourceFileWriter::build() const
{
    // An index entry is the name, its closing zero and two 32-bit numbers, so "a.xml" takes 5 + 1
    // + 8 = 14 bytes. The header constant has to match the three numbers written below, or the
    // offsets miss their data.
    uint32_t indexSize = kResourceArchiveHeaderSize;
    for (const auto& file : _files)
        indexSize += uint32_t(file.first.size() + 1 + 8);

    std::string archive;
    appendLittleEndian(archive, kResourceArchiveMagic);
    appendLittleEndian(archive, indexSize);
    appendLittleEndian(archive, uint32_t(_files.size()));

    // Offsets count from the start of the archive, so the first body begins where the index ends.
    uint32_t offset = indexSize;
    for (const auto& file : _files)
    {
        archive += file.first;
        archive.push_back('\0');
        // The plain size goes into the index, so enciphering must not change a body's length.
        appendLittleEndian(archive, uint32_t(file.second.size()));
        appendLittleEndian(archive, offset);
        offset += uint32_t(file.second.size());
    }
    for (const auto& file : _files)
    {
        if (ResourceFileBase::isEncipheredName(file.first))
            archive += xorWithKey(file.second, archiveCipherKey());
        else
            archive += file.second;
    }
    return archive;
}

bool ResourceFileWriter::addPath(const std::string& root, const std::string& relativePath)
{
    namespace fs = std::filesystem;
    const fs::path base(root);
    const fs::path start = base / relativePath;
    std::error_code error;
    std::vector<fs::path> files;
    if (fs::is_regular_file(start, error))
    {
        files.push_back(start);
    }
    else if (fs::is_directory(start, error))
    {
        // The error code overloads report trouble through the variable instead of throwing; an
        // error ends the walk with the files found so far.
        for (fs::recursive_directory_iterator it(start, fs::directory_options::follow_directory_symlink, error), end;
             !error && it != end; it.increment(error))
        {
            if (it->is_regular_file(error))
                files.push_back(it->path());
        }
    }
    else
    {
        return false;
    }
    // Sorted, so the same folder always packs to the same bytes.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        addFile(file.lexically_relative(base).generic_string(), bytes.str());
    }
    return true;
}

bool ResourceFileWriter::write(const std::string& path) const
{
    const std::string bytes = build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())))
    {
        std::fprintf(stderr, "ResourceFileWriter - cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
