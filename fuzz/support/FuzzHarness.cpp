/*
 * Gives a fuzz process a temporary directory of its own and turns raw input bytes into files or
 * strings. setUp must run before writeResource, because both build their paths on s_root. The
 * directory is deleted when the process exits normally.
 */
#include "fuzz/support/FuzzHarness.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
std::string s_root;

void removeRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(s_root, ignored);
}
} // namespace

void FuzzHarness::setUp()
{
    if (!s_root.empty())
        return;
    const char* tmp = std::getenv("TMPDIR");
    s_root = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillmoor-fuzz-XXXXXX";
    // mkdtemp replaces the six X characters in place, so s_root holds the real directory name from
    // here on.
    if (!mkdtemp(s_root.data()))
        std::abort();
    std::filesystem::create_directories(s_root + "/home");
    std::filesystem::create_directories(s_root + "/res");
    setenv("QUILLMOOR_HOME", (s_root + "/home/").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Registered after s_root was constructed, so the handler runs before that string is
    // destroyed.
    std::atexit(removeRoot);
    engine::FileUtils::getInstance()->addSearchPath(s_root + "/res/", true);
}

std::string FuzzHarness::writeResource(const std::string& relativePath, const uint8_t* data, size_t size)
{
    const std::string path = s_root + "/res/" + relativePath;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

std::string FuzzHarness::text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

void FuzzHarness::endInput()
{
    engine::PoolManager::getInstance()->getCurrentPool()->clear();
}
