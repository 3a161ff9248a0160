#pragma once

#include <string>
#include <vector>

namespace audio {

/// Writes 16-bit PCM WAV files: the sound generator's output and test fixtures.
class WavEncoder final
{
public:
    /// Interleaved samples in -1..1 (clamped) to the bytes of a WAV file.
    static std::vector<unsigned char> encode(const std::vector<float>& samples, int channels, int sampleRate);
    /// encode, written to a file whole (the old one stays until the new one is complete); false
    /// when it cannot be written.
    static bool write(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);
};

} // namespace audio
