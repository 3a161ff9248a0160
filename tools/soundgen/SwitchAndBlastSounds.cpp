// Sounds of switches, locks and charges: the wall switch's clack, the sparks of a live wire, the
// eye lock's lids and a burning wick.

#include "SoundSynth.h"

namespace {

SoundRegistration switchAndBlastSounds({
    {"switch_clack.wav", [] {
        Signal s(0.3f);
        // The handle's spring snapping over, then the contacts closing.
        noiseBurst(s, 0.0f, 0.04f, 0.5f, 0.3f);
        noiseBurst(s, 0.12f, 0.06f, 0.85f, 0.6f);
        sweep(s, 0.12f, 0.08f, 900.0f, 300.0f, 0.25f);
        return s;
    }},
    {"sparks.wav", [] {
        Signal s(0.9f);
        // Crackles at uneven gaps over a thin hum.
        const float at[] = {0.0f, 0.05f, 0.08f, 0.17f, 0.21f, 0.33f, 0.42f, 0.58f, 0.7f};
        for (float t : at)
            noiseBurst(s, t, 0.03f, 0.7f, 0.05f);
        note(s, 0.0f, 0.8f, 120.0f, 0.08f, 5);
        return s;
    }},
    {"eye_lock_open.wav", [] {
        Signal s(0.9f);
        // A stone lid grinding up, then a soft chime.
        noiseBurst(s, 0.0f, 0.5f, 0.35f, 0.9f, 0.05f);
        note(s, 0.45f, 0.45f, 880.0f, 0.18f, 2);
        return s;
    }},
    {"eye_lock_close.wav", [] {
        Signal s(0.7f);
        noiseBurst(s, 0.0f, 0.4f, 0.35f, 0.9f, 0.05f);
        sweep(s, 0.35f, 0.3f, 300.0f, 120.0f, 0.3f);
        return s;
    }},
    {"thunder.wav", [] {
        Signal s(2.5f);
        // A crack, then a long low rumble.
        noiseBurst(s, 0.0f, 0.15f, 0.9f, 0.2f);
        noiseBurst(s, 0.1f, 2.3f, 0.6f, 0.97f, 0.1f);
        sweep(s, 0.1f, 2.0f, 70.0f, 40.0f, 0.3f);
        return s;
    }},
    {"pipe_low.wav", [] {
        Signal s(0.9f);
        note(s, 0.0f, 0.9f, 261.63f, 0.3f, 4);
        noiseBurst(s, 0.0f, 0.9f, 0.05f, 0.95f, 0.05f);
        return s;
    }},
    {"pipe_middle.wav", [] {
        Signal s(0.9f);
        note(s, 0.0f, 0.9f, 329.63f, 0.3f, 4);
        noiseBurst(s, 0.0f, 0.9f, 0.05f, 0.95f, 0.05f);
        return s;
    }},
    {"pipe_high.wav", [] {
        Signal s(0.9f);
        note(s, 0.0f, 0.9f, 392.0f, 0.3f, 4);
        noiseBurst(s, 0.0f, 0.9f, 0.05f, 0.95f, 0.05f);
        return s;
    }},
    {"fail_buzz.wav", [] {
        Signal s(0.7f);
        note(s, 0.0f, 0.3f, 196.0f, 0.25f, 6);
        note(s, 0.3f, 0.4f, 146.83f, 0.25f, 6);
        return s;
    }},
    {"glass_break.wav", [] {
        Signal s(1.0f);
        noiseBurst(s, 0.0f, 0.1f, 0.9f, 0.1f);
        for (int shard = 0; shard < 8; ++shard)
            note(s, 0.05f + shard * 0.07f, 0.2f, 2200.0f + shard * 310.0f, 0.08f, 1);
        return s;
    }},
    {"wick_loop.wav", [] {
        Signal s(1.0f);
        // A fizzing fuse.
        loopNoise(s, 0.3f, 0.1f);
        return s;
    }},
});

} // namespace
