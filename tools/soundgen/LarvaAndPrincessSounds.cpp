// The larva brood (a wet hatching, a buzzing flier and its dive, a grub's screams, the sizzle of
// one caught in the light) and the princess (a music box, a sigh, the chime of her light).

#include "SoundSynth.h"

namespace {

SoundRegistration larvaAndPrincessSounds({
    {"larva_fly_birth.wav", [] {
        Signal s(0.6f);
        // A wet burst and wings unfolding.
        noiseBurst(s, 0.0f, 0.15f, 0.7f, 0.8f);
        sweep(s, 0.1f, 0.4f, 180.0f, 420.0f, 0.25f);
        return s;
    }},
    {"larva_fly_buzz.wav", [] {
        Signal s(1.0f);
        // A steady wing drone that loops.
        note(s, 0.0f, 1.0f, 190.0f, 0.18f, 8);
        note(s, 0.0f, 1.0f, 196.0f, 0.12f, 6);
        return s;
    }},
    {"larva_fly_dive.wav", [] {
        Signal s(0.6f);
        sweep(s, 0.0f, 0.6f, 260.0f, 720.0f, 0.3f);
        noiseBurst(s, 0.0f, 0.6f, 0.15f, 0.6f, 0.1f);
        return s;
    }},
    {"larva_fly_die.wav", [] {
        Signal s(0.5f);
        noiseBurst(s, 0.0f, 0.06f, 0.9f, 0.6f);
        sweep(s, 0.02f, 0.4f, 600.0f, 120.0f, 0.3f);
        return s;
    }},
    {"small_larva_scream.wav", [] {
        Signal s(0.7f);
        sweep(s, 0.0f, 0.3f, 700.0f, 1400.0f, 0.3f);
        sweep(s, 0.3f, 0.35f, 1400.0f, 900.0f, 0.25f);
        noiseBurst(s, 0.0f, 0.6f, 0.1f, 0.3f, 0.05f);
        return s;
    }},
    {"small_larva_death.wav", [] {
        Signal s(0.8f);
        sweep(s, 0.0f, 0.7f, 1200.0f, 200.0f, 0.3f);
        noiseBurst(s, 0.1f, 0.5f, 0.2f, 0.7f, 0.02f);
        return s;
    }},
    {"small_larva_fry.wav", [] {
        Signal s(0.7f);
        // A sizzle: bright noise crackling away.
        noiseBurst(s, 0.0f, 0.7f, 0.5f, 0.05f, 0.01f);
        note(s, 0.0f, 0.2f, 2200.0f, 0.08f, 1);
        return s;
    }},
    {"small_larva_hit.wav", [] {
        Signal s(0.3f);
        noiseBurst(s, 0.0f, 0.05f, 0.8f, 0.7f);
        note(s, 0.0f, 0.12f, 140.0f, 0.3f, 3);
        return s;
    }},
    {"princess_music_box.wav", [] {
        Signal s(3.2f);
        // A slow plucked tune in a high register.
        const float tune[] = {1047.0f, 1319.0f, 1568.0f, 1319.0f, 1175.0f, 1397.0f, 1175.0f, 988.0f};
        for (int i = 0; i < 8; ++i)
            note(s, 0.4f * i, 0.35f, tune[i], 0.2f, 2);
        return s;
    }},
    {"princess_sigh.wav", [] {
        Signal s(1.0f);
        noiseBurst(s, 0.0f, 0.9f, 0.25f, 0.92f, 0.3f);
        sweep(s, 0.0f, 0.8f, 420.0f, 300.0f, 0.06f);
        return s;
    }},
    {"light_enter.wav", [] {
        Signal s(0.6f);
        // The chime of her light going out, falling.
        sweep(s, 0.0f, 0.5f, 1800.0f, 900.0f, 0.2f);
        note(s, 0.0f, 0.5f, 1200.0f, 0.12f, 2);
        return s;
    }},
    {"princess_fall_start.wav", [] {
        Signal s(1.0f);
        // Wind rising as she falls.
        noiseBurst(s, 0.0f, 1.0f, 0.35f, 0.85f, 0.6f);
        return s;
    }},
});

} // namespace
