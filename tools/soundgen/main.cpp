// soundgen: writes the game's short generated sounds (tones, noise bursts, music loops) as WAV
// files into the folder given on the command line. Deterministic: the same files every run.
#include "platform/audio/WavEncoder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <filesystem>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr float kPi = 3.14159265f;

// Mono signal builder: every sound is a sum of simple voices with envelopes.
struct Signal
{
    explicit Signal(float seconds) : samples(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
    std::vector<float> samples;
};

std::uint32_t g_noise = 0x1234567u;

float noise()
{
    g_noise = g_noise * 1664525u + 1013904223u;
    return static_cast<float>(g_noise >> 8) / 8388608.0f - 1.0f;
}

float envelope(float t, float attack, float length)
{
    if (t < attack)
        return t / attack;
    const float rest = length - attack;
    return rest <= 0.0f ? 0.0f : std::max(0.0f, 1.0f - (t - attack) / rest);
}

// A sine note with harmonics, from start for length seconds.
void note(Signal& s, float start, float length, float frequency, float level, int harmonics = 3)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        float v = 0.0f;
        for (int h = 1; h <= harmonics; ++h)
            v += std::sin(2.0f * kPi * frequency * h * t) / static_cast<float>(h * h);
        s.samples[first + i] += v * level * envelope(t, 0.01f, length);
    }
}

// A sweep from one frequency to another.
void sweep(Signal& s, float start, float length, float from, float to, float level)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        const float f = from + (to - from) * (t / length);
        phase += 2.0f * kPi * f / kRate;
        s.samples[first + i] += std::sin(phase) * level * envelope(t, 0.005f, length);
    }
}

// Low-passed noise; smoothing near 1 gives rumbles, near 0 hiss.
void noiseBurst(Signal& s, float start, float length, float level, float smoothing, float attack = 0.002f)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    float state = 0.0f;
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        state = state * smoothing + noise() * (1.0f - smoothing);
        s.samples[first + i] += state * level * envelope(t, attack, length);
    }
}

// A steady loop whose ends meet: the whole length is a whole number of cycles.
void loopNoise(Signal& s, float level, float smoothing)
{
    float state = 0.0f;
    for (float& sample : s.samples)
    {
        state = state * smoothing + noise() * (1.0f - smoothing);
        sample += state * level;
    }
    // Cross-fade the last 50 ms into the start so the loop has no click.
    const std::size_t fade = kRate / 20;
    const std::size_t n = s.samples.size();
    for (std::size_t i = 0; i < fade && i < n / 2; ++i)
    {
        const float w = static_cast<float>(i) / fade;
        s.samples[i] = s.samples[i] * w + s.samples[n - fade + i] * (1.0f - w);
    }
    s.samples.resize(n - fade);
}

bool write(const std::string& folder, const std::string& name, const Signal& s, bool stereoWidth = false)
{
    std::vector<float> stereo;
    stereo.reserve(s.samples.size() * 2);
    for (std::size_t i = 0; i < s.samples.size(); ++i)
    {
        // A touch of delay on the right gives the music some width.
        const float left = s.samples[i];
        const float right = stereoWidth && i >= 480 ? s.samples[i - 480] : s.samples[i];
        stereo.push_back(left);
        stereo.push_back(right);
    }
    const std::string path = folder + "/" + name;
    if (!audio::WavEncoder::write(path, stereo, 2, kRate))
    {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Chord progression loop: every bar a chord of three notes and a bass note.
Signal musicLoop(const std::vector<std::vector<float>>& chords, float barSeconds, float level)
{
    Signal s(barSeconds * static_cast<float>(chords.size()));
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
    {
        const float start = barSeconds * static_cast<float>(bar);
        for (std::size_t n = 0; n < chords[bar].size(); ++n)
        {
            note(s, start, barSeconds, chords[bar][n], level, n == 0 ? 2 : 3);
            // An arpeggio over the chord.
            note(s, start + barSeconds * (0.25f * static_cast<float>(n + 1)), barSeconds * 0.2f,
                 chords[bar][n] * 2.0f, level * 0.5f);
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(out, ignored);

    std::vector<std::function<bool()>> jobs;
    auto add = [&](const std::string& name, std::function<Signal()> make, bool wide = false) {
        jobs.push_back([=] { return write(out, name, make(), wide); });
    };

    // Logo jingles.
    add("qlx_logo.wav", [] {
        Signal s(2.5f);
        const float notes[] = {392.0f, 523.25f, 659.25f, 783.99f};
        for (int i = 0; i < 4; ++i)
            note(s, 0.15f * i, 2.0f - 0.15f * i, notes[i], 0.18f);
        return s;
    });
    add("brackfen_logo.wav", [] {
        Signal s(2.0f);
        noiseBurst(s, 0.0f, 0.4f, 0.3f, 0.97f, 0.05f);
        note(s, 0.2f, 1.7f, 220.0f, 0.25f);
        note(s, 0.2f, 1.7f, 329.63f, 0.15f);
        return s;
    });

    // Interface.
    add("menu_select.wav", [] { Signal s(0.12f); note(s, 0.0f, 0.12f, 880.0f, 0.3f); return s; });
    add("menu_rope_high.wav", [] { Signal s(0.25f); sweep(s, 0.0f, 0.25f, 500.0f, 900.0f, 0.3f); return s; });
    add("menu_rope_low.wav", [] { Signal s(0.25f); sweep(s, 0.0f, 0.25f, 700.0f, 350.0f, 0.3f); return s; });
    add("inventory_open.wav", [] {
        Signal s(0.3f);
        note(s, 0.0f, 0.15f, 660.0f, 0.25f);
        note(s, 0.1f, 0.2f, 990.0f, 0.25f);
        return s;
    });
    add("dialog_start.wav", [] { Signal s(0.4f); note(s, 0.0f, 0.4f, 523.25f, 0.25f); return s; });
    add("check_point.wav", [] {
        Signal s(0.9f);
        note(s, 0.0f, 0.5f, 523.25f, 0.25f);
        note(s, 0.15f, 0.5f, 659.25f, 0.25f);
        note(s, 0.3f, 0.6f, 1046.5f, 0.2f);
        return s;
    });
    add("menu_sfx.wav", [] { Signal s(0.3f); noiseBurst(s, 0.0f, 0.3f, 0.5f, 0.6f); return s; });

    // Music loops.
    add("menu_music.wav", [] {
        return musicLoop({{110.0f, 261.63f, 329.63f}, {87.31f, 261.63f, 349.23f},
                          {98.0f, 246.94f, 392.0f}, {110.0f, 261.63f, 440.0f}},
                         2.0f, 0.12f);
    }, true);
    add("level_music.wav", [] {
        return musicLoop({{73.42f, 293.66f, 349.23f}, {65.41f, 261.63f, 329.63f},
                          {58.27f, 233.08f, 349.23f}, {65.41f, 261.63f, 392.0f}},
                         2.5f, 0.1f);
    }, true);

    // Level sounds.
    add("footstep.wav", [] { Signal s(0.12f); noiseBurst(s, 0.0f, 0.12f, 0.5f, 0.85f); return s; });
    add("landing.wav", [] {
        Signal s(0.35f);
        noiseBurst(s, 0.0f, 0.35f, 0.7f, 0.95f);
        sweep(s, 0.0f, 0.2f, 120.0f, 50.0f, 0.4f);
        return s;
    });
    add("hit.wav", [] {
        Signal s(0.3f);
        noiseBurst(s, 0.0f, 0.3f, 0.7f, 0.5f);
        sweep(s, 0.0f, 0.15f, 300.0f, 80.0f, 0.4f);
        return s;
    });
    add("door.wav", [] {
        Signal s(0.8f);
        sweep(s, 0.0f, 0.6f, 180.0f, 140.0f, 0.2f);
        noiseBurst(s, 0.55f, 0.25f, 0.6f, 0.93f);
        return s;
    });
    add("machine_loop.wav", [] {
        Signal s(2.05f);
        for (std::size_t i = 0; i < s.samples.size(); ++i)
        {
            const float t = static_cast<float>(i) / kRate;
            s.samples[i] = 0.15f * std::sin(2.0f * kPi * 60.0f * t) + 0.05f * std::sin(2.0f * kPi * 120.0f * t);
        }
        loopNoise(s, 0.15f, 0.9f);
        return s;
    });
    add("wind_loop.wav", [] {
        Signal s(4.05f);
        loopNoise(s, 0.6f, 0.985f);
        return s;
    });

    int failures = 0;
    for (auto& job : jobs)
        failures += job() ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
