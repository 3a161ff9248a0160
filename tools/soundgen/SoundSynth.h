#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Simple synthesis for the generated sounds: every sound is a sum of simple voices with envelopes.

constexpr int kRate = 48000;
constexpr float kPi = 3.14159265f;

/// Mono signal at kRate.
struct Signal
{
    explicit Signal(float seconds) : samples(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
    std::vector<float> samples;
};

/// Deterministic white noise in [-1, 1).
float noise();
float envelope(float t, float attack, float length);
/// A sine note with harmonics, from start for length seconds.
void note(Signal& s, float start, float length, float frequency, float level, int harmonics = 3);
/// A sweep from one frequency to another.
void sweep(Signal& s, float start, float length, float from, float to, float level);
/// Low-passed noise; smoothing near 1 gives rumbles, near 0 hiss.
void noiseBurst(Signal& s, float start, float length, float level, float smoothing, float attack = 0.002f);
/// A steady loop whose ends meet.
void loopNoise(Signal& s, float level, float smoothing);
/// Chord progression loop: every bar a chord of three notes and a bass note.
Signal musicLoop(const std::vector<std::vector<float>>& chords, float barSeconds, float level);
/// Writes the signal as a stereo WAV file; stereoWidth delays the right channel a little.
bool writeWav(const std::string& folder, const std::string& name, const Signal& s, bool stereoWidth = false);

/// One generated file: its name under the sounds folder and how to make it.
struct SoundRecipe
{
    std::string name;
    std::function<Signal()> make;
    bool wide = false;
};

/// Every recipe registered so far, in registration order.
std::vector<SoundRecipe>& soundRecipes();

/// Registers a family of sounds from its own source file, so that adding sounds never touches main():
///     static SoundRegistration doors({{"door_open.wav", [] { ... }}});
struct SoundRegistration
{
    explicit SoundRegistration(std::vector<SoundRecipe> recipes);
};
