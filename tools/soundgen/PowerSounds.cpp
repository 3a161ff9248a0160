// Sounds of the power devices and switches: the wall switch's clack and the sparks of a live wire.

#include "SoundSynth.h"

namespace {

SoundRegistration powerSounds({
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
});

} // namespace
