// Stems that the level music events mix over the level theme (level_music.wav) as the level
// scripts move their music parameters: drums, shakers, percussion, a choir, a boss drone, a dark
// bass, a fast pulse and high strings. Each is one bar of the theme (2.5 s, four beats), so it
// loops in step under the theme's four bars; one bar keeps the generated files small.

#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kBar = 2.5f;
constexpr float kBeat = kBar / 4.0f;

// The stems draw their own noise, so the other generated sounds stay what they were.
float stemNoise()
{
    static std::uint32_t state = 0x2545f491u;
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

// A decaying noise hit; smoothing near 1 is dull, near 0 bright.
void hit(Signal& s, float start, float length, float level, float smoothing)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    float state = 0.0f;
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        state = state * smoothing + stemNoise() * (1.0f - smoothing);
        s.samples[first + i] += state * level * std::exp(-t * 18.0f);
    }
}

// A held chord with a slow vibrato, faded in and out at the bar's ends so the loop does not click.
void held(Signal& s, const std::vector<float>& chord, float level, int harmonics, float vibrato)
{
    const std::size_t n = s.samples.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        const float edge = std::min(1.0f, std::min(t, kBar - t) / 0.05f);
        float v = 0.0f;
        for (float f : chord)
        {
            const float wobble = 1.0f + vibrato * std::sin(2.0f * kPi * 5.0f * t);
            for (int h = 1; h <= harmonics; ++h)
                v += std::sin(2.0f * kPi * f * wobble * static_cast<float>(h) * t) / static_cast<float>(h);
        }
        s.samples[i] += v * level * edge;
    }
}

SoundRegistration levelMusicLayers({
    {"music_layer_drums.wav", [] {
        Signal s(kBar);
        for (int beat = 0; beat < 4; ++beat)
        {
            const float at = kBeat * static_cast<float>(beat);
            if (beat % 2 == 0)
                sweep(s, at, 0.25f, 110.0f, 45.0f, 0.5f);
            else
                hit(s, at, 0.2f, 0.35f, 0.3f);
        }
        return s;
    }, true},
    {"music_layer_shakers.wav", [] {
        Signal s(kBar);
        for (int eighth = 0; eighth < 8; ++eighth)
            hit(s, kBeat * 0.5f * static_cast<float>(eighth), 0.08f, eighth % 2 == 0 ? 0.12f : 0.2f, 0.0f);
        return s;
    }, true},
    {"music_layer_percussion.wav", [] {
        Signal s(kBar);
        for (int sixteenth = 1; sixteenth < 16; sixteenth += 3)
            sweep(s, kBeat * 0.25f * static_cast<float>(sixteenth), 0.15f, 220.0f, 130.0f, 0.3f);
        return s;
    }, true},
    {"music_layer_choir.wav", [] {
        Signal s(kBar);
        held(s, {293.66f, 349.23f, 440.0f}, 0.05f, 4, 0.004f);
        return s;
    }, true},
    {"music_layer_boss.wav", [] {
        Signal s(kBar);
        held(s, {36.71f, 55.0f}, 0.18f, 6, 0.0f);
        return s;
    }, true},
    {"music_layer_dark.wav", [] {
        // A walking bass under the theme's first chord.
        Signal s(kBar);
        const float line[4] = {73.42f, 87.31f, 65.41f, 58.27f};
        for (int beat = 0; beat < 4; ++beat)
            note(s, kBeat * static_cast<float>(beat), kBeat, line[beat], 0.3f, 4);
        return s;
    }, true},
    {"music_layer_pulse.wav", [] {
        Signal s(kBar);
        const float arpeggio[4] = {587.33f, 698.46f, 880.0f, 698.46f};
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
            note(s, kBeat * 0.25f * static_cast<float>(sixteenth), kBeat * 0.22f, arpeggio[sixteenth % 4], 0.08f, 2);
        return s;
    }, true},
    {"music_layer_strings.wav", [] {
        Signal s(kBar);
        held(s, {587.33f, 880.0f, 1174.66f}, 0.03f, 3, 0.006f);
        return s;
    }, true},
});

} // namespace
