// Sounds of the princess statue handing out or drawing in the light, the wooden barrier bursting
// under lightning and the wooden pile knocking on the ground.

#include "SoundSynth.h"

namespace {

SoundRegistration statueAndWoodSounds({
    {"statue_light_give.wav", [] {
        Signal s(1.4f);
        // A soft rising chime as the light leaves the statue's hands.
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int i = 0; i < 4; ++i)
            note(s, 0.15f * static_cast<float>(i), 0.9f, notes[i], 0.16f, 3);
        sweep(s, 0.0f, 1.2f, 400.0f, 1600.0f, 0.05f);
        return s;
    }},
    {"statue_light_take.wav", [] {
        Signal s(1.4f);
        // The same chime falling, with a breath drawn in under it.
        const float notes[] = {1046.5f, 783.99f, 659.25f, 523.25f};
        for (int i = 0; i < 4; ++i)
            note(s, 0.15f * static_cast<float>(i), 0.9f, notes[i], 0.16f, 3);
        noiseBurst(s, 0.0f, 1.1f, 0.12f, 0.6f, 0.6f);
        return s;
    }},
    {"wood_crash.wav", [] {
        Signal s(1.2f);
        // Planks splitting: sharp cracks over a hollow crash, splinters falling after.
        const float cracks[] = {0.0f, 0.04f, 0.11f, 0.17f, 0.3f};
        for (float t : cracks)
            noiseBurst(s, t, 0.06f, 0.85f, 0.35f);
        note(s, 0.0f, 0.5f, 140.0f, 0.35f, 5);
        noiseBurst(s, 0.05f, 0.7f, 0.5f, 0.9f);
        for (float t = 0.45f; t < 1.1f; t += 0.13f)
            noiseBurst(s, t, 0.03f, 0.25f, 0.4f);
        return s;
    }},
    {"wood_knock.wav", [] {
        Signal s(0.6f);
        // A heavy log landing: a dull knock and a short rattle.
        note(s, 0.0f, 0.35f, 95.0f, 0.6f, 4);
        noiseBurst(s, 0.0f, 0.12f, 0.7f, 0.8f);
        noiseBurst(s, 0.12f, 0.08f, 0.3f, 0.5f);
        return s;
    }},
});

} // namespace
