// The player's own sounds: steps and landings on each kind of ground, the jump and the dodge.
#include "SoundSynth.h"

namespace {

SoundRegistration playerSounds({
    // Grass: a soft brush; stone: a short hard tap with a ring.
    {"step_grass.wav", [] { Signal s(0.14f); noiseBurst(s, 0.0f, 0.14f, 0.45f, 0.93f, 0.01f); return s; }},
    {"step_stone.wav", [] {
        Signal s(0.1f);
        noiseBurst(s, 0.0f, 0.05f, 0.5f, 0.4f);
        note(s, 0.0f, 0.08f, 1400.0f, 0.08f, 1);
        return s;
    }},
    {"landing_grass.wav", [] {
        Signal s(0.3f);
        noiseBurst(s, 0.0f, 0.3f, 0.6f, 0.96f, 0.005f);
        sweep(s, 0.0f, 0.15f, 90.0f, 45.0f, 0.3f);
        return s;
    }},
    {"landing_stone.wav", [] {
        Signal s(0.25f);
        noiseBurst(s, 0.0f, 0.12f, 0.6f, 0.5f);
        sweep(s, 0.0f, 0.1f, 200.0f, 70.0f, 0.35f);
        note(s, 0.0f, 0.15f, 1100.0f, 0.06f, 1);
        return s;
    }},
    {"landing_hard.wav", [] {
        Signal s(0.5f);
        noiseBurst(s, 0.0f, 0.45f, 0.8f, 0.97f, 0.002f);
        sweep(s, 0.0f, 0.3f, 110.0f, 35.0f, 0.5f);
        return s;
    }},
    {"jump_start.wav", [] { Signal s(0.18f); sweep(s, 0.0f, 0.18f, 220.0f, 520.0f, 0.15f); return s; }},
    {"dodge_back.wav", [] {
        Signal s(0.25f);
        noiseBurst(s, 0.0f, 0.25f, 0.35f, 0.7f, 0.05f);
        sweep(s, 0.0f, 0.2f, 600.0f, 250.0f, 0.1f);
        return s;
    }},
});

} // namespace
