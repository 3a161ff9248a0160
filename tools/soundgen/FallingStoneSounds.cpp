// Stone and iron coming down: loose rocks, the ceiling trap's drop, a column breaking, the hanging
// chain swaying over the way, and the horn that starts the first level.

#include "SoundSynth.h"

namespace {

SoundRegistration fallingStoneSounds({
    {"rock_fall.wav", [] {
        Signal s(1.2f);
        // Rocks tumbling: a run of knocks over a dusty rumble.
        const float at[] = {0.0f, 0.11f, 0.19f, 0.34f, 0.52f, 0.7f};
        for (float t : at)
            noiseBurst(s, t, 0.09f, 0.7f, 0.75f);
        noiseBurst(s, 0.0f, 1.2f, 0.35f, 0.97f, 0.05f);
        return s;
    }},
    {"ceiling_trap_fall.wav", [] {
        Signal s(1.0f);
        // A grinding release, the rush of the drop and a heavy slam.
        noiseBurst(s, 0.0f, 0.25f, 0.35f, 0.4f, 0.02f);
        sweep(s, 0.2f, 0.35f, 400.0f, 120.0f, 0.15f);
        noiseBurst(s, 0.55f, 0.12f, 0.6f, 0.6f);
        note(s, 0.55f, 0.45f, 55.0f, 0.3f, 4);
        return s;
    }},
    {"column_break.wav", [] {
        Signal s(1.6f);
        // Stone cracking, then the column's long crumbling fall.
        noiseBurst(s, 0.0f, 0.06f, 0.9f, 0.2f);
        noiseBurst(s, 0.09f, 0.05f, 0.8f, 0.25f);
        noiseBurst(s, 0.15f, 1.4f, 0.5f, 0.95f, 0.2f);
        sweep(s, 0.15f, 1.2f, 90.0f, 40.0f, 0.3f);
        return s;
    }},
    {"chain_hang.wav", [] {
        Signal s(2.0f);
        // A chain swinging: two slow creaks and a few light links touching.
        sweep(s, 0.1f, 0.5f, 500.0f, 620.0f, 0.18f);
        sweep(s, 1.1f, 0.5f, 620.0f, 480.0f, 0.18f);
        const float links[] = {0.65f, 0.72f, 1.68f, 1.77f};
        for (float t : links)
            note(s, t, 0.12f, 2100.0f, 0.12f, 2);
        return s;
    }},
    {"horn.wav", [] {
        Signal s(2.6f);
        // A far signal horn: a rich low tone swelling and fading, a fifth above at the end.
        note(s, 0.0f, 1.7f, 146.83f, 0.25f, 6);
        note(s, 1.3f, 1.3f, 220.0f, 0.2f, 6);
        noiseBurst(s, 0.0f, 2.6f, 0.05f, 0.9f, 0.5f);
        return s;
    }, true},
});

} // namespace
