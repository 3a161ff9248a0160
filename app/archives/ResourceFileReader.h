#pragma once

#include "app/archives/ResourceFileBase.h"

// Reads a ".pak" archive: the index once at open, each stored file on demand.
class ResourceFileReader final : public ResourceFileBase
{
public:
    explicit ResourceFileReader(const std::string& path);

    bool open() override;
    unsigned char* getFileData(const std::string& name, bool addNul) override;
};
