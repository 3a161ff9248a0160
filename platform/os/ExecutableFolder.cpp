/*
 * Resolves the /proc/self/exe link and cuts it after the last slash, so /opt/game/run gives
 * /opt/game/.
 */
#include "platform/os/ExecutableFolder.h"

#include <climits>
#include <unistd.h>

namespace os {

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return "./";
    // readlink writes no terminating zero, so the length must bound the copy.
    std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

} // namespace os
