#include "platform/audio/AudioSample.h"

#include "platform/audio/AudioTypes.h"
#include "platform/audio/OggVorbisDecoder.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace audio {

namespace {

std::uint32_t readLE32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Rates a real sound file uses (telephone quality to studio masters), and a bound on the buffer a
// conversion may take (ten minutes of eight float channels fit).
constexpr int kAudioSampleMinRate = 1000;
constexpr int kAudioSampleMaxRate = 384000;
constexpr std::size_t kAudioSampleMaxWorkBytes = std::size_t(1) << 30;

// SDL allocates each chunk's declared length before reading it, so a damaged header claiming
// gigabytes would be allocated as such: every chunk must fit in the bytes really there.
bool wavChunksFit(const unsigned char* data, std::size_t size)
{
    std::size_t pos = 12;
    while (pos + 8 <= size)
    {
        const std::uint32_t length = readLE32(data + pos + 4);
        const std::size_t left = size - pos - 8;
        if (length > left)
        {
            engine::log("audio: WAV chunk \"%.4s\" claims %u bytes but only %zu remain; file refused",
                        reinterpret_cast<const char*>(data + pos), static_cast<unsigned>(length), left);
            return false;
        }
        pos += 8 + static_cast<std::size_t>(length) + (length & 1u);
    }
    return true;
}

} // namespace

bool AudioSample::decode(const unsigned char* data, std::size_t size)
{
    _frames.clear();
    if (data == nullptr || size < 12)
        return false;
    if (std::memcmp(data, "RIFF", 4) == 0)
        return decodeWav(data, size);
    if (std::memcmp(data, "OggS", 4) == 0)
        return decodeVorbis(data, size);
    return false;
}

void AudioSample::assign(std::vector<float> interleavedStereo)
{
    _frames = std::move(interleavedStereo);
    if (_frames.size() % 2 != 0)
        _frames.pop_back();
}

bool AudioSample::decodeWav(const unsigned char* data, std::size_t size)
{
    if (size > 0x7fffffff || !wavChunksFit(data, size))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr)
        return false;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr)
        return false;
    const bool ok = convert(buffer, static_cast<int>(length), spec.format, spec.channels, spec.freq);
    SDL_FreeWAV(buffer);
    return ok;
}

bool AudioSample::decodeVorbis(const unsigned char* data, std::size_t size)
{
    OggVorbisDecoder decoder;
    if (!decoder.decode(data, size))
        return false;
    const std::vector<float>& samples = decoder.getSamples();
    if (samples.size() > static_cast<std::size_t>(0x7fffffff) / sizeof(float))
        return false;
    return convert(samples.data(), static_cast<int>(samples.size() * sizeof(float)), AUDIO_F32SYS,
                   decoder.getChannels(), decoder.getRate());
}

bool AudioSample::convert(const void* source, int bytes, unsigned short format, int channels, int rate)
{
    if (bytes <= 0 || channels <= 0 || channels > 255 || rate <= 0)
        return false;
    // The rate sets how much the sound grows on its way to the mixer's rate: a file claiming a few
    // hertz would ask for gigabytes. No sound we could play lies outside these rates.
    if (rate < kAudioSampleMinRate || rate > kAudioSampleMaxRate)
    {
        engine::log("audio: sample rate %d Hz is outside %d-%d Hz; sound refused", rate, kAudioSampleMinRate,
                    kAudioSampleMaxRate);
        return false;
    }
    // Mono becomes stereo by hand, so that SDL does not lower its level.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate,
                                        AUDIO_F32SYS, static_cast<Uint8>(channels), kAudioSampleRate);
    if (built < 0)
        return false;
    const std::size_t workBytes = static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult) + 16;
    if (workBytes > kAudioSampleMaxWorkBytes)
    {
        engine::log("audio: converting the sound needs %zu bytes, more than %zu; sound refused", workBytes,
                    kAudioSampleMaxWorkBytes);
        return false;
    }
    std::vector<Uint8> work(workBytes);
    std::memcpy(work.data(), source, static_cast<std::size_t>(bytes));
    cvt.buf = work.data();
    cvt.len = bytes;
    if (built == 1 && SDL_ConvertAudio(&cvt) != 0)
        return false;
    const std::size_t floatCount = built == 1 ? static_cast<std::size_t>(cvt.len_cvt) / sizeof(float)
                                              : static_cast<std::size_t>(bytes) / sizeof(float);
    const float* samples = reinterpret_cast<const float*>(work.data());
    const std::size_t frames = floatCount / static_cast<std::size_t>(channels);
    _frames.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float* frame = samples + i * static_cast<std::size_t>(channels);
        _frames[i * 2] = frame[0];
        _frames[i * 2 + 1] = channels > 1 ? frame[1] : frame[0];
    }
    return !_frames.empty();
}

} // namespace audio
