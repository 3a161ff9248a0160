// The sounds of the start-up, the menus and the first levels.
#include "SoundSynth.h"

#include <cmath>

namespace {

// Constructing this object before main() only stores the recipes; the lambdas run later, when
// main() calls make.
SoundRegistration startupSounds({
    // Logo jingles.
    {"qlx_logo.wav", [] {
        Signal s(2.5f);
        const float notes[] = {392.0f, 523.25f, 659.25f, 783.99f};
        // Each note starts 0.15 s after the one before and is shortened by as much, so all four
        // end together at 2 s, leaving half a second of silence.
        for (int i = 0; i < 4; ++i)
            note(s, 0.15f * i, 2.0f - 0.15f * i, notes[i], 0.18f);
        return s;
    }},
    {"brackfen_logo.wav", [] {
        Signal s(2.0f);
        noiseBurst(s, 0.0f, 0.4f, 0.3f, 0.97f, 0.05f);
        // Both notes enter while the noise is still fading, and end at 1.9 s, just inside the
        // signal.
        note(s, 0.2f, 1.7f, 220.0f, 0.25f);
        note(s, 0.2f, 1.7f, 329.63f, 0.15f);
        return s;
    }},

    // Interface.
    {"menu_select.wav", [] { Signal s(0.12f); note(s, 0.0f, 0.12f, 880.0f, 0.3f); return s; }},
    {"menu_rope_high.wav", [] { Signal s(0.25f); sweep(s, 0.0f, 0.25f, 500.0f, 900.0f, 0.3f); return s; }},
    {"menu_rope_low.wav", [] { Signal s(0.25f); sweep(s, 0.0f, 0.25f, 700.0f, 350.0f, 0.3f); return s; }},
    {"inventory_open.wav", [] {
        Signal s(0.3f);
        note(s, 0.0f, 0.15f, 660.0f, 0.25f);
        // Overlaps the first note by 0.05 s, so there is no gap between the two.
        note(s, 0.1f, 0.2f, 990.0f, 0.25f);
        return s;
    }},
    {"dialog_start.wav", [] { Signal s(0.4f); note(s, 0.0f, 0.4f, 523.25f, 0.25f); return s; }},
    {"check_point.wav", [] {
        Signal s(0.9f);
        note(s, 0.0f, 0.5f, 523.25f, 0.25f);
        note(s, 0.15f, 0.5f, 659.25f, 0.25f);
        note(s, 0.3f, 0.6f, 1046.5f, 0.2f);
        return s;
    }},
    {"menu_sfx.wav", [] { Signal s(0.3f); noiseBurst(s, 0.0f, 0.3f, 0.5f, 0.6f); return s; }},

    // Music loops.
    {"menu_music.wav", [] {
        // Four bars of 2 s make an 8 s loop. The true after the lambda sets wide, which delays the
        // right channel.
        return musicLoop({{110.0f, 261.63f, 329.63f}, {87.31f, 261.63f, 349.23f},
                          {98.0f, 246.94f, 392.0f}, {110.0f, 261.63f, 440.0f}},
                         2.0f, 0.12f);
    }, true},
    {"level_music.wav", [] {
        // Four bars of 2.5 s make 10 s.
        return musicLoop({{73.42f, 293.66f, 349.23f}, {65.41f, 261.63f, 329.63f},
                          {58.27f, 233.08f, 349.23f}, {65.41f, 261.63f, 392.0f}},
                         2.5f, 0.1f);
    }, true},

    // Level sounds.
    {"footstep.wav", [] { Signal s(0.12f); noiseBurst(s, 0.0f, 0.12f, 0.5f, 0.85f); return s; }},
    {"landing.wav", [] {
        Signal s(0.35f);
        noiseBurst(s, 0.0f, 0.35f, 0.7f, 0.95f);
        sweep(s, 0.0f, 0.2f, 120.0f, 50.0f, 0.4f);
        return s;
    }},
    {"hit.wav", [] {
        Signal s(0.3f);
        noiseBurst(s, 0.0f, 0.3f, 0.7f, 0.5f);
        sweep(s, 0.0f, 0.15f, 300.0f, 80.0f, 0.4f);
        return s;
    }},
    {"door.wav", [] {
        Signal s(0.8f);
        sweep(s, 0.0f, 0.6f, 180.0f, 140.0f, 0.2f);
        // Starts 0.05 s before the creaking sweep ends and fills the signal to its end at 0.8 s.
        noiseBurst(s, 0.55f, 0.25f, 0.6f, 0.93f);
        return s;
    }},
    {"machine_loop.wav", [] {
        // loopNoise() cuts 0.05 s, leaving 2 s: exactly 120 cycles at 60 Hz and 240 at 120 Hz. The
        // hum therefore meets itself in phase at the seam; another length could make it click.
        Signal s(2.05f);
        for (std::size_t i = 0; i < s.samples.size(); ++i)
        {
            const float t = static_cast<float>(i) / kRate;
            // This assigns instead of adding, so it has to come before loopNoise(), or the noise
            // would be overwritten.
            s.samples[i] = 0.15f * std::sin(2.0f * kPi * 60.0f * t) + 0.05f * std::sin(2.0f * kPi * 120.0f * t);
        }
        loopNoise(s, 0.15f, 0.9f);
        return s;
    }},
    {"wind_loop.wav", [] {
        // The extra 0.05 s is used up by the cross-fade, leaving a 4 s loop.
        Signal s(4.05f);
        loopNoise(s, 0.6f, 0.985f);
        return s;
    }},

});

} // namespace
