#pragma once

// Short clips made with the ffmpeg command-line tool for the video tests; tests skip when the
// tool is missing.

#include <cstdlib>
#include <fstream>
#include <string>

namespace video_test
{

inline bool haveFfmpeg()
{
    static const bool found = std::system("ffmpeg -version > /dev/null 2>&1") == 0;
    return found;
}

inline std::string tempFolder()
{
    const char* folder = std::getenv("TEST_TMPDIR");
    return folder != nullptr ? folder : "/tmp/";
}

/// Makes (once per process) a clip from a lavfi picture source, with a sine tone unless silent.
/// H.264 when the tool has it, MPEG-4 otherwise. Empty when it could not be made.
inline std::string makeClip(const std::string& name, const std::string& picture, double seconds, bool withSound = true)
{
    const std::string path = tempFolder() + name;
    if (std::ifstream(path).good())
        return path;
    const std::string duration = std::to_string(seconds);
    std::string inputs = "-f lavfi -i \"" + picture + ":duration=" + duration + "\"";
    if (withSound)
        inputs += " -f lavfi -i \"sine=frequency=440:sample_rate=44100:duration=" + duration + "\"";
    const std::string audio = withSound ? " -c:a aac -b:a 64k" : " -an";
    for (const char* codec : {"libx264 -preset ultrafast", "mpeg4 -q:v 2"})
    {
        const std::string command = "ffmpeg -hide_banner -loglevel error -y " + inputs + " -c:v " + codec +
                                    " -pix_fmt yuv420p" + audio + " \"" + path + "\" > /dev/null 2>&1";
        if (std::system(command.c_str()) == 0)
            return path;
    }
    return "";
}

inline std::string testPattern()
{
    return makeClip("video_pattern.mp4", "testsrc=size=64x48:rate=25", 1.0);
}

} // namespace video_test
