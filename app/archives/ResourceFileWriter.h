#pragma once

#include <string>
#include <utility>
#include <vector>

// Builds a ".pak" resource archive: header, index, then the stored files, with the
// text-like entries enciphered with the archive key.
class ResourceFileWriter final
{
public:
    /// Adds a file under the name the game asks for ("sounds/sounds.xml").
    void addFile(const std::string& name, const std::string& bytes);
    /// Adds a file or every file under a folder, named by its path relative to root with "/"
    /// separators (as the game asks for it); false when it does not exist.
    bool addPath(const std::string& root, const std::string& relativePath);
    /// Writes the archive; false (logged) when it cannot be written.
    bool write(const std::string& path) const;
    /// The whole archive as bytes.
    std::string build() const;

    size_t getFileCount() const { return _files.size(); }

private:
    std::vector<std::pair<std::string, std::string>> _files;
};
