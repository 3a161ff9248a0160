// The rope that snaps under the player's blow: fibres tearing, a crack, the loose end whipping.

#include "SoundSynth.h"

namespace {

SoundRegistration ropeSounds({
    {"rope_snap.wav", [] {
        Signal s(0.7f);
        // Strands giving way one after another, then the crack of the last.
        const float strands[] = {0.0f, 0.04f, 0.07f, 0.11f};
        for (float t : strands)
            noiseBurst(s, t, 0.03f, 0.35f, 0.25f);
        noiseBurst(s, 0.14f, 0.05f, 0.9f, 0.1f);
        note(s, 0.14f, 0.12f, 220.0f, 0.15f, 5);
        // The free end whipping through the air.
        sweep(s, 0.18f, 0.35f, 900.0f, 250.0f, 0.08f);
        noiseBurst(s, 0.18f, 0.45f, 0.2f, 0.6f, 0.05f);
        return s;
    }},
});

} // namespace
