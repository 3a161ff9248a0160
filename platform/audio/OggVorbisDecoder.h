#pragma once

#include <cstddef>
#include <vector>

struct AVFormatContext;

namespace audio {

/// Decodes an Ogg Vorbis sound file held in memory into interleaved float samples, through
/// FFmpeg's Ogg demuxer and Vorbis decoder (robust against damaged setup headers).
class OggVorbisDecoder final
{
public:
    /// Decoded output beyond this many samples (all channels) is refused: a few minutes of
    /// stereo, far more than any sound the game plays, yet a bound a tiny crafted file cannot pass.
    static constexpr std::size_t kMaxSamples = std::size_t(48000) * 2 * 60 * 5;

    /// False (and nothing kept) on anything but a readable Ogg Vorbis stream.
    bool decode(const unsigned char* data, std::size_t size);

    const std::vector<float>& getSamples() const { return _samples; }
    int getChannels() const { return _channels; }
    int getRate() const { return _rate; }

private:
    static int read(void* opaque, unsigned char* buffer, int size);
    bool decodeStream(AVFormatContext* format);

    const unsigned char* _data = nullptr;
    std::size_t _size = 0;
    std::size_t _position = 0;
    std::vector<float> _samples;
    int _channels = 0;
    int _rate = 0;
};

} // namespace audio
