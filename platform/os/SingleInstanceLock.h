#pragma once

#include <string>

namespace os {

/// Lets one copy of the program run per user: a lock file in the user's runtime folder
/// ($XDG_RUNTIME_DIR, else /tmp), locked with flock and held for the life of the process.
class SingleInstanceLock final
{
public:
    SingleInstanceLock() = default;
    /// Releases the lock (the system also does when the process ends).
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    /// True when this process now holds the lock of name; false when another process holds it
    /// or the lock file cannot be opened (treated as another copy running).
    bool acquire(const std::string& name);
    void release();
    bool isHeld() const { return _fd >= 0; }

    /// The lock file's path for a name.
    static std::string lockPath(const std::string& name);

private:
    int _fd = -1;
};

} // namespace os
