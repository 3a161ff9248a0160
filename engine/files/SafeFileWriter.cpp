/*
 * Replaces a file's contents through a temporary file that is written, synced and closed before
 * being renamed over the target. Any step that fails returns false before the target has been
 * touched.
 */
#include "engine/files/SafeFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

// The temporary file lies beside the target, so the rename never crosses file systems.
bool SafeFileWriter::write(const std::string& path, const std::string& text, std::string* error,
                           BeforeRename beforeRename)
{
    std::string ignoredError;
    std::string& reason = error != nullptr ? *error : ignoredError;
    const std::string temporary = path + ".tmp";
    std::error_code ignored;
    // A failure here is ignored because the open below then fails and reports the reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        reason = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < text.size())
    {
        // write may accept only part of the text, so the loop continues from the count so far; a
        // signal interruption is simply retried.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
    {
        reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The temporary file is left behind on purpose, as a real crash would leave it.
    if (beforeRename != nullptr && !beforeRename(temporary))
    {
        reason = "write interrupted";
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace engine
