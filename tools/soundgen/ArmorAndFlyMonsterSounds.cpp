// The armoured brute (a low rumble on guard, heavy steps, the ring of its aura, ground blows and
// a scrape) and the winged flier (a hum asleep, a screech awake, wing beats, its death).

#include "SoundSynth.h"

namespace {

// Builds each sound as a short recipe: a lambda makes a Signal of a fixed length in seconds,
// layers tones, sweeps and noise into it at given start times, and returns it. The table pairs
// these recipes with their output file names and is handed over when this namespace-scope object
// is constructed, so nothing here needs to be called by name. The recipes share no variables, so
// one can be retuned alone.
SoundRegistration armorAndFlyMonsterSounds({
    {"armor_standby.wav", [] {
        Signal s(1.5f);
        note(s, 0.0f, 1.5f, 55.0f, 0.2f, 6);
        return s;
    }},
    {"armor_chase.wav", [] {
        Signal s(1.0f);
        // Steps at 0.0 and 0.5 in a 1.0 s signal stay evenly spaced if it is repeated back to
        // back.
        for (float t : {0.0f, 0.5f}) {
            noiseBurst(s, t, 0.1f, 0.6f, 0.85f);
            note(s, t, 0.15f, 70.0f, 0.3f, 4);
        }
        return s;
    }},
    {"armor_die.wav", [] {
        Signal s(1.2f);
        sweep(s, 0.0f, 1.0f, 200.0f, 50.0f, 0.35f);
        // Starts at 0.6 under the falling sweep, and both end at 1.0.
        noiseBurst(s, 0.6f, 0.4f, 0.7f, 0.8f);
        return s;
    }},
    {"armor_aura_strike.wav", [] {
        Signal s(0.6f);
        // The barrier rings like struck glass.
        note(s, 0.0f, 0.6f, 1760.0f, 0.2f, 2);
        // 1.5 times the 1760 Hz tone, a fifth above it, at half its level.
        note(s, 0.0f, 0.5f, 2640.0f, 0.1f, 1);
        noiseBurst(s, 0.0f, 0.03f, 0.6f, 0.1f);
        return s;
    }},
    {"armor_aura_break.wav", [] {
        Signal s(0.8f);
        sweep(s, 0.0f, 0.6f, 2400.0f, 300.0f, 0.25f);
        noiseBurst(s, 0.0f, 0.5f, 0.6f, 0.3f);
        return s;
    }},
    {"armor_hurt.wav", [] {
        Signal s(0.5f);
        noiseBurst(s, 0.0f, 0.05f, 0.9f, 0.6f);
        sweep(s, 0.02f, 0.4f, 300.0f, 120.0f, 0.3f);
        return s;
    }},
    {"armor_scratch.wav", [] {
        Signal s(0.6f);
        noiseBurst(s, 0.0f, 0.6f, 0.5f, 0.2f, 0.05f);
        return s;
    }},
    {"armor_ground_hit.wav", [] {
        Signal s(0.8f);
        noiseBurst(s, 0.0f, 0.1f, 1.0f, 0.9f);
        note(s, 0.0f, 0.5f, 45.0f, 0.5f, 5);
        return s;
    }},
    {"flier_hum.wav", [] {
        Signal s(1.0f);
        note(s, 0.0f, 1.0f, 140.0f, 0.12f, 5);
        return s;
    }},
    {"flier_wake.wav", [] {
        Signal s(0.6f);
        sweep(s, 0.0f, 0.5f, 900.0f, 1800.0f, 0.3f);
        return s;
    }},
    {"flier_wings.wav", [] {
        Signal s(0.6f);
        // Beats start at 0, 0.15, 0.3 and 0.45; the last ends at 0.55, inside the 0.6 s signal.
        for (int i = 0; i < 4; ++i)
            noiseBurst(s, 0.15f * i, 0.1f, 0.4f, 0.9f, 0.02f);
        return s;
    }},
    {"flier_die.wav", [] {
        Signal s(0.9f);
        sweep(s, 0.0f, 0.8f, 1600.0f, 200.0f, 0.3f);
        noiseBurst(s, 0.5f, 0.3f, 0.5f, 0.8f);
        return s;
    }},
    {"flier_hurt.wav", [] {
        Signal s(0.4f);
        noiseBurst(s, 0.0f, 0.05f, 0.8f, 0.6f);
        sweep(s, 0.02f, 0.3f, 1400.0f, 700.0f, 0.25f);
        return s;
    }},
});

} // namespace
