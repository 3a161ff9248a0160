// Sounds of the hazards: a spike scraping up and down, the shocker's charge and discharge, and the
// bony lift that rumbles, cracks through the ground, closes and dives.

#include "SoundSynth.h"

namespace {

SoundRegistration hazardSounds({
    {"spike_up.wav", [] {
        Signal s(0.6f);
        // Metal scraping out of the ground, ending in a ring.
        noiseBurst(s, 0.0f, 0.4f, 0.45f, 0.4f, 0.02f);
        sweep(s, 0.0f, 0.4f, 300.0f, 900.0f, 0.15f);
        note(s, 0.38f, 0.2f, 1320.0f, 0.12f, 2);
        return s;
    }},
    {"spike_down.wav", [] {
        Signal s(0.6f);
        noiseBurst(s, 0.0f, 0.45f, 0.4f, 0.5f, 0.02f);
        sweep(s, 0.0f, 0.45f, 800.0f, 200.0f, 0.15f);
        noiseBurst(s, 0.45f, 0.1f, 0.5f, 0.85f);
        return s;
    }},
    {"shocker_charge.wav", [] {
        Signal s(0.8f);
        // A rising whine as the coils fill.
        sweep(s, 0.0f, 0.75f, 80.0f, 1200.0f, 0.25f);
        note(s, 0.0f, 0.75f, 60.0f, 0.1f, 6);
        return s;
    }},
    {"shocker_shock.wav", [] {
        Signal s(0.7f);
        // The discharge: a hard crack and a buzzing tail.
        noiseBurst(s, 0.0f, 0.08f, 0.95f, 0.05f);
        note(s, 0.02f, 0.6f, 100.0f, 0.3f, 8);
        noiseBurst(s, 0.05f, 0.6f, 0.3f, 0.2f);
        return s;
    }},
    {"bone_rumble.wav", [] {
        Signal s(1.5f);
        noiseBurst(s, 0.0f, 1.5f, 0.6f, 0.97f, 0.3f);
        sweep(s, 0.0f, 1.5f, 45.0f, 60.0f, 0.25f);
        return s;
    }},
    {"bone_crack.wav", [] {
        Signal s(0.6f);
        // Dry snaps of ground and bone breaking.
        const float at[] = {0.0f, 0.06f, 0.15f, 0.22f};
        for (float t : at)
            noiseBurst(s, t, 0.05f, 0.8f, 0.3f);
        noiseBurst(s, 0.1f, 0.45f, 0.35f, 0.9f);
        return s;
    }},
    {"bone_close.wav", [] {
        Signal s(0.6f);
        // Ribs clapping shut.
        noiseBurst(s, 0.0f, 0.25f, 0.3f, 0.6f, 0.1f);
        noiseBurst(s, 0.25f, 0.08f, 0.9f, 0.5f);
        note(s, 0.25f, 0.3f, 180.0f, 0.2f, 4);
        return s;
    }},
    {"bone_dive.wav", [] {
        Signal s(1.2f);
        // Falling away into the deep: a sinking rush.
        noiseBurst(s, 0.0f, 1.2f, 0.5f, 0.8f, 0.2f);
        sweep(s, 0.0f, 1.2f, 220.0f, 50.0f, 0.25f);
        return s;
    }},
});

} // namespace
