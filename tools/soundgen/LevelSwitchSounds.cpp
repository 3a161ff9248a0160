// Sounds of the objects the player works and breaks: the lever, the opened chest, the altar's
// ghost, the bell's chime and the barrier giving way.

#include "SoundSynth.h"

namespace {

SoundRegistration levelSwitchSounds({
    {"lever.wav", [] {
        Signal s(0.45f);
        // A ratchet running over its teeth, then the handle hitting its stop.
        for (int tooth = 0; tooth < 5; ++tooth)
            noiseBurst(s, tooth * 0.05f, 0.025f, 0.35f, 0.5f);
        noiseBurst(s, 0.27f, 0.12f, 0.8f, 0.85f);
        sweep(s, 0.27f, 0.12f, 180.0f, 90.0f, 0.45f);
        return s;
    }},
    {"key_place_opened.wav", [] {
        Signal s(1.3f);
        // A rising little fanfare.
        note(s, 0.0f, 0.5f, 523.25f, 0.22f, 3);
        note(s, 0.15f, 0.5f, 659.25f, 0.22f, 3);
        note(s, 0.3f, 0.9f, 783.99f, 0.24f, 3);
        note(s, 0.45f, 0.85f, 1046.5f, 0.18f, 2);
        return s;
    }},
    {"altar_ghost.wav", [] {
        Signal s(2.0f);
        sweep(s, 0.0f, 1.8f, 220.0f, 440.0f, 0.18f);
        sweep(s, 0.1f, 1.8f, 331.0f, 662.0f, 0.12f);
        noiseBurst(s, 0.0f, 1.9f, 0.08f, 0.99f, 0.5f);
        return s;
    }},
    {"clock_chime.wav", [] {
        Signal s(2.2f);
        noiseBurst(s, 0.0f, 0.05f, 0.5f, 0.5f);
        note(s, 0.0f, 2.2f, 392.0f, 0.3f, 6);
        note(s, 0.0f, 1.8f, 784.0f, 0.12f, 3);
        return s;
    }},
});

} // namespace
