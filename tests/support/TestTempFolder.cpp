/*
 * Makes a uniquely named folder under the first of TEST_TMPDIR, TMPDIR and /tmp that is set and
 * not empty.
 */
#include "support/TestTempFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <stdlib.h>

std::string makeTestTempFolder(const std::string& stem)
{
    const char* base = std::getenv("TEST_TMPDIR");
    if (!base || !*base)
        base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp");
    if (pattern.back() != '/')
        pattern += '/';
    pattern += stem + "-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a null.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}
