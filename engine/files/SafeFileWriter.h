#pragma once

#include <string>

namespace engine {

/// Replaces a file whole: the text goes to a temporary file beside it, is flushed to the disk and
/// then renamed over the file, so a crash at any moment leaves either the old file or the new one,
/// never half of one. The game's save files all go through it.
class SafeFileWriter final
{
public:
    /// Called with the temporary path once it is on the disk, before the rename; false abandons the
    /// write there, as a crash would (tests stand in for a crash with it).
    using BeforeRename = bool (*)(const std::string& temporaryPath);

    /// False with the reason in error (when given) when the file could not be replaced; the old
    /// file is then untouched. Missing parent folders are created.
    static bool write(const std::string& path, const std::string& text, std::string* error = nullptr,
                      BeforeRename beforeRename = nullptr);
};

} // namespace engine
