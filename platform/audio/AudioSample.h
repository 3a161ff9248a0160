#pragma once

#include <cstddef>
#include <vector>

namespace audio {

/// Decoded audio: interleaved stereo float frames at the mixer's rate.
class AudioSample final
{
public:
    /// Decodes a WAV or Ogg Vorbis file held in memory; false (and an empty sample) on bad data.
    bool decode(const unsigned char* data, std::size_t size);

    /// Takes frames already in the mixer's format (generated sounds, tests).
    void assign(std::vector<float> interleavedStereo);

    int getFrameCount() const { return static_cast<int>(_frames.size() / 2); }
    const float* getFrames() const { return _frames.data(); }
    bool isEmpty() const { return _frames.empty(); }

private:
    bool decodeWav(const unsigned char* data, std::size_t size);
    bool decodeVorbis(const unsigned char* data, std::size_t size);
    bool convert(const void* source, int bytes, unsigned short format, int channels, int rate);

    std::vector<float> _frames;
};

} // namespace audio
