/*
 * Formats a printf-style message into a fixed buffer and writes it to stderr as one line.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace engine {

void log(const char* format, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    size_t len = std::strlen(buffer);
    // One write per line keeps lines from different threads whole.
    if (len == 0 || buffer[len - 1] != '\n') {
        if (len + 1 < sizeof(buffer)) {
            buffer[len++] = '\n';
            buffer[len] = '\0';
        } else {
            // Text cut at 2047 characters loses its last one to the newline; the terminator at
            // index 2047 stays.
            buffer[sizeof(buffer) - 2] = '\n';
        }
    }
    std::fputs(buffer, stderr);
}

} // namespace engine
