#pragma once

#include <cstdint>
#include <string>

/// One stored file of a resource archive: its name and byte range.
struct ResourceEntry
{
    std::string name;
    uint32_t size = 0;   ///< byte length of the stored data
    uint32_t offset = 0; ///< position of the data from the start of the archive
};
