/*
 * Builds sounds by adding simple voices into a shared mono buffer. The tone, sweep and noise
 * voices work out their first sample and length from seconds, shape the result with the same
 * rise-and-fall envelope and mix it over what is already there, so voices overlap freely and
 * nothing limits their sum. The looping noise instead covers the entire buffer and shortens it, so
 * it belongs after the voices it should blend with. Recipes are collected in one list before
 * main() runs, then made and written in turn. The noise generator keeps its state between sounds,
 * so the order in which they are made affects their samples.
 */
#include "SoundSynth.h"

#include "platform/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Fixed start value, so each run draws the same sequence. Lengthening one noisy sound shifts the
// noise of those made after it.
std::uint32_t g_noise = 0x1234567u;
} // namespace

float noise()
{
    g_noise = g_noise * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0, and the largest value
    // stays just below 1.
    return static_cast<float>(g_noise >> 8) / 8388608.0f - 1.0f;
}

float envelope(float t, float attack, float length)
{
    // With an attack of 0 this branch is skipped for t = 0, which also avoids dividing by zero.
    if (t < attack)
        return t / attack;
    // Falls in a straight line to 0 at length. With attack 0.01 and length 0.5, t = 0.255 gives 1
    // - 0.245 / 0.49 = 0.5.
    const float rest = length - attack;
    return rest <= 0.0f ? 0.0f : std::max(0.0f, 1.0f - (t - attack) / rest);
}

// A sine note with harmonics, from start for length seconds.
void note(Signal& s, float start, float length, float frequency, float level, int harmonics)
{
    // start and length must not be negative: they become unsigned sample counts. A voice running
    // past the end of the signal is cut off there.
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        float v = 0.0f;
        // Harmonic h is weakened by h squared, so three harmonics peak below 1 + 1/4 + 1/9, about
        // 1.36 times level.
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
        // The phase is summed step by step because the frequency moves. Using sin(2 * pi * f * t)
        // with the changing f would overshoot: a sweep from 220 to 520 would end near 820.
        phase += 2.0f * kPi * f / kRate;
        s.samples[first + i] += std::sin(phase) * level * envelope(t, 0.005f, length);
    }
}

// Low-passed noise; smoothing near 1 gives rumbles, near 0 hiss.
void noiseBurst(Signal& s, float start, float length, float level, float smoothing, float attack)
{
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    float state = 0.0f;
    for (std::size_t i = 0; i < count && first + i < s.samples.size(); ++i)
    {
        const float t = static_cast<float>(i) / kRate;
        // The two weights add up to 1, so state stays within the noise range. Stronger smoothing
        // also makes the burst quieter, so level has to rise with it for equal loudness.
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
    // The signal must hold at least fade (2400) samples, as n - fade is unsigned, and twice that
    // for the full cross-fade.
    const std::size_t n = s.samples.size();
    for (std::size_t i = 0; i < fade && i < n / 2; ++i)
    {
        const float w = static_cast<float>(i) / fade;
        // At i = 0 the result is purely sample n - fade, the natural successor of the last sample
        // kept, so the jump back to the start is continuous.
        s.samples[i] = s.samples[i] * w + s.samples[n - fade + i] * (1.0f - w);
    }
    // The blended tail is dropped, leaving the loop 50 ms shorter than the signal passed in: 2.05
    // s becomes 2 s.
    s.samples.resize(n - fade);
}

bool writeWav(const std::string& folder, const std::string& name, const Signal& s, bool stereoWidth)
{
    std::vector<float> stereo;
    stereo.reserve(s.samples.size() * 2);
    for (std::size_t i = 0; i < s.samples.size(); ++i)
    {
        // A touch of delay on the right gives the music some width.
        const float left = s.samples[i];
        // 480 samples are 10 ms. Before that there is nothing to delay, so the right channel
        // repeats the left.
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
            // Each note's envelope reaches zero at the bar's end, so bars join, and the loop
            // restarts, without a click.
            note(s, start, barSeconds, chords[bar][n], level, n == 0 ? 2 : 3);
            // An arpeggio over the chord.
            note(s, start + barSeconds * (0.25f * static_cast<float>(n + 1)), barSeconds * 0.2f,
                 chords[bar][n] * 2.0f, level * 0.5f);
        }
    }
    return s;
}


// The list is created on first use, so registrations in other source files can add to it during
// static initialization, whichever file comes first.
std::vector<SoundRecipe>& soundRecipes()
{
    static std::vector<SoundRecipe> recipes;
    return recipes;
}

// Names are not compared, so two recipes with the same name both stay in the list and both get
// made.
SoundRegistration::SoundRegistration(std::vector<SoundRecipe> recipes)
{
    for (SoundRecipe& recipe : recipes)
        soundRecipes().push_back(std::move(recipe));
}
