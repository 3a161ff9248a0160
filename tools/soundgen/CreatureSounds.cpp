// Sounds of the walking dead: the headless's groans, swings, wounds and rising, the priest's
// breath and heavy steps, the unborn's death and whisper, and the squash of a falling cage.

#include "SoundSynth.h"

namespace {

SoundRegistration creatureSounds({
    {"headless_groan.wav", [] {
        Signal s(1.0f);
        // A low wet groan from no mouth at all.
        sweep(s, 0.0f, 0.9f, 90.0f, 70.0f, 0.3f);
        note(s, 0.0f, 0.9f, 75.0f, 0.2f, 6);
        noiseBurst(s, 0.0f, 0.9f, 0.12f, 0.95f, 0.2f);
        return s;
    }},
    {"headless_attack_start.wav", [] {
        Signal s(0.4f);
        // The grunt as the arms go up.
        note(s, 0.0f, 0.35f, 110.0f, 0.3f, 5);
        noiseBurst(s, 0.0f, 0.3f, 0.15f, 0.9f, 0.05f);
        return s;
    }},
    {"headless_swing.wav", [] {
        Signal s(0.35f);
        // A heavy blade through the air.
        noiseBurst(s, 0.0f, 0.3f, 0.5f, 0.6f, 0.08f);
        sweep(s, 0.0f, 0.3f, 500.0f, 150.0f, 0.1f);
        return s;
    }},
    {"headless_hit_soft.wav", [] {
        Signal s(0.3f);
        noiseBurst(s, 0.0f, 0.2f, 0.5f, 0.85f);
        note(s, 0.0f, 0.2f, 140.0f, 0.2f, 3);
        return s;
    }},
    {"headless_hit_hard.wav", [] {
        Signal s(0.45f);
        // A shovel into rotten flesh: a thud and a squelch.
        noiseBurst(s, 0.0f, 0.1f, 0.9f, 0.4f);
        note(s, 0.0f, 0.3f, 90.0f, 0.4f, 4);
        noiseBurst(s, 0.08f, 0.3f, 0.3f, 0.95f, 0.02f);
        return s;
    }},
    {"headless_die.wav", [] {
        Signal s(1.2f);
        sweep(s, 0.0f, 1.0f, 120.0f, 40.0f, 0.35f);
        noiseBurst(s, 0.6f, 0.4f, 0.6f, 0.5f);
        return s;
    }},
    {"headless_resurrect.wav", [] {
        Signal s(2.0f);
        // A rising drone under the ritual.
        sweep(s, 0.0f, 2.0f, 50.0f, 140.0f, 0.3f);
        note(s, 0.0f, 2.0f, 55.0f, 0.15f, 7);
        return s;
    }},
    {"headless_resurrect_voice.wav", [] {
        Signal s(1.0f);
        sweep(s, 0.0f, 0.8f, 60.0f, 130.0f, 0.35f);
        noiseBurst(s, 0.0f, 0.8f, 0.15f, 0.97f, 0.2f);
        return s;
    }},
    {"headless_fast_groan.wav", [] {
        Signal s(0.6f);
        // Quicker and hoarser than its slow kin.
        sweep(s, 0.0f, 0.5f, 160.0f, 100.0f, 0.3f);
        noiseBurst(s, 0.0f, 0.5f, 0.2f, 0.9f, 0.05f);
        return s;
    }},
    {"headless_fast_dash.wav", [] {
        Signal s(0.5f);
        noiseBurst(s, 0.0f, 0.45f, 0.5f, 0.5f, 0.05f);
        sweep(s, 0.0f, 0.45f, 200.0f, 600.0f, 0.1f);
        return s;
    }},
    {"priest_breath_in.wav", [] {
        Signal s(0.8f);
        noiseBurst(s, 0.0f, 0.75f, 0.25f, 0.97f, 0.5f);
        return s;
    }},
    {"priest_breath_out.wav", [] {
        Signal s(0.9f);
        noiseBurst(s, 0.0f, 0.85f, 0.3f, 0.95f, 0.05f);
        sweep(s, 0.0f, 0.85f, 80.0f, 60.0f, 0.08f);
        return s;
    }},
    {"priest_step.wav", [] {
        Signal s(0.3f);
        // A heavy foot under a long robe.
        noiseBurst(s, 0.0f, 0.15f, 0.6f, 0.8f);
        note(s, 0.0f, 0.2f, 60.0f, 0.3f, 3);
        return s;
    }},
    {"unborn_death.wav", [] {
        Signal s(1.2f);
        // A thin wail that falls away.
        sweep(s, 0.0f, 1.1f, 900.0f, 300.0f, 0.25f);
        note(s, 0.0f, 1.1f, 450.0f, 0.08f, 2);
        return s;
    }},
    {"unborn_whisper.wav", [] {
        Signal s(1.0f);
        noiseBurst(s, 0.0f, 0.95f, 0.2f, 0.3f, 0.3f);
        return s;
    }},
    {"trap_squash.wav", [] {
        Signal s(0.5f);
        // A cage coming down on a body.
        noiseBurst(s, 0.0f, 0.08f, 0.95f, 0.3f);
        note(s, 0.0f, 0.4f, 70.0f, 0.4f, 5);
        noiseBurst(s, 0.05f, 0.35f, 0.35f, 0.9f);
        return s;
    }},
    {"birth_impact.wav", [] {
        Signal s(0.6f);
        noiseBurst(s, 0.0f, 0.1f, 0.8f, 0.6f);
        note(s, 0.0f, 0.5f, 50.0f, 0.4f, 4);
        return s;
    }},
    {"ground_crack.wav", [] {
        Signal s(0.6f);
        const float at[] = {0.0f, 0.05f, 0.12f};
        for (float t : at)
            noiseBurst(s, t, 0.05f, 0.8f, 0.3f);
        noiseBurst(s, 0.1f, 0.45f, 0.3f, 0.9f);
        return s;
    }},
    {"light_exit.wav", [] {
        Signal s(0.8f);
        sweep(s, 0.0f, 0.75f, 1200.0f, 2400.0f, 0.12f);
        note(s, 0.0f, 0.75f, 1760.0f, 0.06f, 2);
        return s;
    }},
});

} // namespace
