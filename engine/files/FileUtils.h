#pragma once

#include "engine/files/Data.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// Finds, reads and writes the game's files: resources under the resource root, saves under the
/// writable folder. Subclassed by the archive layer, which overrides the reads and falls back to
/// the disk reads of this class.
class FileUtils {
public:
    /// The current instance; created on first use (call it first on the main thread).
    static FileUtils* getInstance();
    /// Replaces the instance (null: a fresh default one on next use). The replaced instance stays
    /// alive while any worker thread that used it is alive, and is freed on the main thread.
    static void setDelegate(FileUtils* delegate);
    /// Frees replaced instances nobody can still be reading through (main thread; the director
    /// calls it once per frame).
    static void collectReplacedInstances();
    static void destroyInstance() { setDelegate(nullptr); }

    FileUtils();
    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    virtual bool init();

    /// Folder that relative names resolve against, ending with '/'.
    virtual const std::string& getDefaultResourceRootPath() const { return _resourceRoot; }
    virtual void setDefaultResourceRootPath(const std::string& path);
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const std::string& path, bool front = false);
    virtual const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    /// Absolute path of an existing file; absolute names pass through; "" when missing.
    virtual std::string fullPathForFilename(const std::string& filename) const;
    virtual bool isFileExist(const std::string& filename) const;
    virtual bool isAbsolutePath(const std::string& path) const;
    virtual bool isDirectoryExist(const std::string& dirPath) const;
    /// Size in bytes, -1 when missing.
    virtual long getFileSize(const std::string& filepath) const;

    virtual std::string getStringFromFile(const std::string& filename) const;
    virtual Data getDataFromFile(const std::string& filename) const;
    /// malloc'd bytes (the caller frees them) or null; mode is the fopen mode and is ignored.
    virtual unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size) const;

    /// The writable folder, created on first use, ending with '/'.
    virtual std::string getWritablePath() const;
    virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath) const;
    virtual bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    virtual bool removeFile(const std::string& filepath) const;
    /// Renames within one folder (path: folder, names relative to it).
    virtual bool renameFile(const std::string& path, const std::string& oldname, const std::string& name) const;
    virtual bool renameFile(const std::string& oldfullpath, const std::string& newfullpath) const;
    /// Creates the folder and its missing parents.
    virtual bool createDirectory(const std::string& dirPath) const;
    virtual bool removeDirectory(const std::string& dirPath) const;

protected:
    /// Reads a whole file from disk by full path; the archive subclass falls back to it.
    bool readFileFromDisk(const std::string& fullPath, Data* out) const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
};

} // namespace engine
