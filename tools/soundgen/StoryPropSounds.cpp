// Sounds of the womb: a thick drop of blood and the wet, heaving push of a birth; and the puff
// the Other comes and goes in.

#include "SoundSynth.h"

namespace {

SoundRegistration storyPropSounds({
    {"womb_drop.wav", [] {
        Signal s(0.5f);
        // A heavy drop: a falling blip and a soft splat.
        sweep(s, 0.0f, 0.12f, 900.0f, 300.0f, 0.3f);
        noiseBurst(s, 0.12f, 0.2f, 0.35f, 0.8f);
        note(s, 0.12f, 0.25f, 140.0f, 0.15f, 2);
        return s;
    }},
    {"womb_birth.wav", [] {
        Signal s(1.6f);
        // A low heave that swells, then a wet release.
        sweep(s, 0.0f, 1.0f, 55.0f, 90.0f, 0.35f);
        noiseBurst(s, 0.0f, 1.0f, 0.3f, 0.96f, 0.4f);
        noiseBurst(s, 1.0f, 0.4f, 0.6f, 0.7f);
        sweep(s, 1.0f, 0.5f, 300.0f, 120.0f, 0.2f);
        return s;
    }},
    {"other_appear.wav", [] {
        Signal s(0.7f);
        // A soft puff that opens upward.
        noiseBurst(s, 0.0f, 0.5f, 0.3f, 0.9f, 0.05f);
        sweep(s, 0.0f, 0.5f, 200.0f, 700.0f, 0.15f);
        return s;
    }},
    {"other_disappear.wav", [] {
        Signal s(0.7f);
        // The same puff closing downward.
        noiseBurst(s, 0.0f, 0.4f, 0.35f, 0.85f);
        sweep(s, 0.0f, 0.5f, 700.0f, 180.0f, 0.15f);
        return s;
    }},
});

} // namespace
