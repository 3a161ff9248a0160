/*
 * Holds an exclusive flock on a per-user file for as long as _fd stays open, with -1 meaning not
 * held. acquire opens and locks the file that lockPath names; release, which the destructor also
 * runs, unlocks and closes it but leaves the file on disk.
 */
#include "platform/os/SingleInstanceLock.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

std::string SingleInstanceLock::lockPath(const std::string& name)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime != nullptr && runtime[0] != '\0' ? runtime : "/tmp";
    if (folder.back() != '/')
        folder += '/';
    // /tmp is shared between users: keep one lock per user there.
    if (runtime == nullptr || runtime[0] == '\0')
        return folder + name + "-" + std::to_string(static_cast<long>(::getuid())) + ".lock";
    return folder + name + ".lock";
}

bool SingleInstanceLock::acquire(const std::string& name)
{
    if (_fd >= 0)
        return true;
    const std::string path = lockPath(name);
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, which would
    // hold the lock after this process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // LOCK_NB makes this fail at once instead of waiting for the other holder to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return false;
    }
    _fd = fd;
    return true;
}

void SingleInstanceLock::release()
{
    if (_fd < 0)
        return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

} // namespace os
