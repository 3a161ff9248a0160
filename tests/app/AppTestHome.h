/*
 * Gives tests a shared home folder and whole-file binary read and write helpers. The first
 * appTestHome() call picks the folder and sets the environment variable; later calls return the
 * same path.
 */
#pragma once

#include <cstdlib>
#include "support/TestTempFolder.h"
#include <fstream>
#include <sstream>
#include <string>

// Every test of this program writes its state files into one fresh folder.
inline const std::string& appTestHome()
{
    static const std::string home = [] {
        std::string folder = makeTestTempFolder("quillmoor-app-test");
        if (folder.empty())
            folder = "/tmp";
        ::setenv("QUILLMOOR_HOME", folder.c_str(), 1);
        return folder + "/";
    }();
    return home;
}

inline std::string readFileBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}
