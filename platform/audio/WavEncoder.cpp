/*
 * Builds a PCM WAV file in memory, a 44-byte header followed by the samples, and can pass it to
 * the safe file writer. The put helpers append fields low byte first with shifts, so the result
 * does not depend on the host's byte order. encode must call them in exactly the order the format
 * lays down.
 */
#include "platform/audio/WavEncoder.h"

#include "engine/files/SafeFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace audio {

namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

void putTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<unsigned char> WavEncoder::encode(const std::vector<float>& samples, int channels, int sampleRate)
{
    // Two bytes per sample over all channels: one second of 48000 Hz stereo is 96000 samples, so
    // 192000 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 for the WAVE tag, 24 for the fmt chunk, 8 for the data
    // chunk's header, then the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint32_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float sample : samples)
    {
        const float clamped = std::max(-1.0f, std::min(1.0f, sample));
        // Scaling by 32767 keeps both ends within 16 bits: 1.0 gives 32767, -1.0 gives -32767 and
        // 0.5 gives 16384 after rounding.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        put16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool WavEncoder::write(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate)
{
    // Through a temporary file and a rename: a test reading the sound while the generator runs
    // again sees the old file or the new one, never a half-written one.
    const std::vector<unsigned char> bytes = encode(samples, channels, sampleRate);
    return engine::SafeFileWriter::write(path, std::string(bytes.begin(), bytes.end()));
}

} // namespace audio
