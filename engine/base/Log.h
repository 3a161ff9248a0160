#pragma once

namespace engine {

/// Writes one printf-style line to stderr (a newline is added when missing).
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace engine
