#pragma once

#include <functional>
#include <string>
#include <vector>

namespace audio {

/// A 3-D vector in the listener's left-handed frame: +x right, +y up, +z forward.
struct AudioVector
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// Where an instance sits and how it moves.
struct Attributes3D
{
    AudioVector position;
    AudioVector velocity;
    AudioVector forward{0.0f, 0.0f, 1.0f};
    AudioVector up{0.0f, 1.0f, 0.0f};
};

/// The playback state of an event instance. An instance that was never started is Stopped.
enum class PlaybackState
{
    Playing = 0,
    Sustaining = 1,
    Stopped = 2,
    Starting = 3,
    Stopping = 4,
};

enum class StopMode
{
    AllowFadeOut = 0, ///< ramps down over the event's fade-out time
    Immediate = 1,
};

/// Reads a whole file by its resource name; false when it is missing.
using AudioFileReader = std::function<bool(const std::string& name, std::vector<unsigned char>& out)>;

/// What an audio system is initialised with.
struct AudioSystemDef
{
    int maxChannels = 1024;      ///< instances mixed at once; the others run silently
    bool liveUpdate = false;     ///< accepted and ignored: there is no authoring tool to talk to
    bool openDevice = true;      ///< false keeps the system silent (tests, benchmarks)
    AudioFileReader readFile;    ///< empty: plain files relative to the working folder
};

/// The fixed output format of the mixer.
constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;

} // namespace audio
