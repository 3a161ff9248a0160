#pragma once

#include "engine/files/FileUtils.h"

#include <memory>
#include <string>
#include <vector>

class ResourceFileBase;

// The game's file access: answers from the mounted resource archives first (the first
// archive holding a name wins) and hands everything else to the engine's loose-file reads.
class MultiResourceFileUtils final : public engine::FileUtils
{
public:
    MultiResourceFileUtils();
    ~MultiResourceFileUtils() override;

    /// Opens the archive and mounts it after the others; false (and not mounted) when it does not open.
    bool mountArchive(const std::string& path);
    /// Mounts an archive that is already open.
    void addReader(std::unique_ptr<ResourceFileBase> reader);
    size_t getReaderCount() const { return _readers.size(); }

    /// The first mounted archive that holds exactly this name, or null.
    ResourceFileBase* findReader(const std::string& filename) const;

    std::string getStringFromFile(const std::string& filename) const override;
    engine::Data getDataFromFile(const std::string& filename) const override;
    unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size) const override;
    std::string fullPathForFilename(const std::string& filename) const override;
    bool isFileExist(const std::string& filename) const override;
    long getFileSize(const std::string& filepath) const override;

private:
    std::vector<std::unique_ptr<ResourceFileBase>> _readers;
};
