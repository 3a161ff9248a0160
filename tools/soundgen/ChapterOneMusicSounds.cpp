// Music of the first chapter's levels: the little house's theme (its first bars, then the loop
// that plays while the hero walks on), the dry tree's phrase, level 2's intro in its two parts,
// and the loops of levels 4 to 6.
// Kept short: four bars each, looped by the bank.

#include "SoundSynth.h"

namespace {

// A slow phrase that ends on its own: single notes over one held bass note.
Signal chapterOnePhrase(float bass, const std::vector<float>& notes, float step, float level)
{
    const float length = step * static_cast<float>(notes.size()) + 1.0f;
    Signal s(length);
    note(s, 0.0f, length, bass, level * 0.8f, 2);
    for (std::size_t i = 0; i < notes.size(); ++i)
        note(s, step * static_cast<float>(i), step * 1.8f, notes[i], level, 3);
    return s;
}

SoundRegistration chapterOneMusicSounds({
    {"lvl1_little_house.wav", [] {
        // A warm major phrase as the little house comes into view.
        return chapterOnePhrase(130.81f, {392.0f, 440.0f, 523.25f, 493.88f, 392.0f}, 0.5f, 0.12f);
    }, true},
    {"lvl1_little_house_loop.wav", [] {
        return musicLoop({{130.81f, 329.63f, 392.0f}, {110.0f, 329.63f, 440.0f},
                          {87.31f, 349.23f, 440.0f}, {98.0f, 293.66f, 392.0f}},
                         1.5f, 0.1f);
    }, true},
    {"lvl1_dry_tree.wav", [] {
        // A falling minor phrase under the dead tree.
        return chapterOnePhrase(110.0f, {659.25f, 587.33f, 523.25f, 440.0f}, 0.6f, 0.11f);
    }, true},
    {"lvl2_intro_part1.wav", [] {
        // The arrival on the second planet: a hushed, open loop.
        return musicLoop({{98.0f, 293.66f, 392.0f}, {110.0f, 329.63f, 440.0f},
                          {87.31f, 261.63f, 349.23f}, {98.0f, 246.94f, 392.0f}},
                         1.5f, 0.09f);
    }, true},
    {"lvl2_intro_part2.wav", [] {
        // From the Other's visit on: the same loop turned minor and lower.
        return musicLoop({{73.42f, 220.0f, 293.66f}, {82.41f, 246.94f, 329.63f},
                          {65.41f, 196.0f, 261.63f}, {73.42f, 174.61f, 293.66f}},
                         1.5f, 0.09f);
    }, true},
    {"lvl4_music.wav", [] {
        // The storm level: a low, uneasy minor loop.
        return musicLoop({{82.41f, 246.94f, 329.63f}, {73.42f, 220.0f, 293.66f},
                          {65.41f, 196.0f, 329.63f}, {61.74f, 185.0f, 293.66f}},
                         1.5f, 0.1f);
    }, true},
    {"lvl4_other_music.wav", [] {
        // After the barrier falls: the same key, brighter.
        return musicLoop({{82.41f, 246.94f, 392.0f}, {98.0f, 293.66f, 392.0f},
                          {110.0f, 261.63f, 440.0f}, {123.47f, 293.66f, 493.88f}},
                         1.5f, 0.1f);
    }, true},
    {"lvl5_music.wav", [] {
        return musicLoop({{87.31f, 261.63f, 349.23f}, {77.78f, 233.08f, 311.13f},
                          {69.3f, 207.65f, 349.23f}, {77.78f, 233.08f, 392.0f}},
                         1.5f, 0.1f);
    }, true},
    {"lvl6_music.wav", [] {
        return musicLoop({{98.0f, 293.66f, 392.0f}, {87.31f, 261.63f, 349.23f},
                          {77.78f, 311.13f, 392.0f}, {73.42f, 293.66f, 369.99f}},
                         1.5f, 0.1f);
    }, true},
});

} // namespace
