// The guard dog (barks, growls, a snapping bite, a whine, a yelp at a blow, the crunch of a
// trap) and the spider (ticking steps, a dry rustle while it waits, a hiss as it bites, a thud).

#include "SoundSynth.h"

namespace {

SoundRegistration dogAndSpiderSounds({
    {"dog_bark.wav", [] {
        Signal s(0.45f);
        // Two gruff barks: a falling voiced tone over a breath of noise.
        for (float t : {0.0f, 0.2f}) {
            sweep(s, t, 0.12f, 520.0f, 260.0f, 0.45f);
            note(s, t, 0.1f, 180.0f, 0.25f, 6);
            noiseBurst(s, t, 0.1f, 0.25f, 0.5f);
        }
        return s;
    }},
    {"dog_growl.wav", [] {
        Signal s(0.8f);
        // A low rumble shaken at a few beats a second.
        for (int i = 0; i < 8; ++i)
            note(s, 0.1f * i, 0.09f, 85.0f + 6.0f * (i % 2), 0.22f, 7);
        noiseBurst(s, 0.0f, 0.8f, 0.2f, 0.9f, 0.05f);
        return s;
    }},
    {"dog_bite.wav", [] {
        Signal s(0.3f);
        // Teeth clacking shut, then a short tearing.
        noiseBurst(s, 0.0f, 0.02f, 0.9f, 0.05f);
        note(s, 0.0f, 0.04f, 1400.0f, 0.2f, 2);
        noiseBurst(s, 0.05f, 0.2f, 0.3f, 0.4f, 0.01f);
        return s;
    }},
    {"dog_whine.wav", [] {
        Signal s(0.7f);
        sweep(s, 0.0f, 0.25f, 900.0f, 1300.0f, 0.3f);
        sweep(s, 0.25f, 0.45f, 1300.0f, 600.0f, 0.25f);
        return s;
    }},
    {"dog_hit.wav", [] {
        Signal s(0.35f);
        // The blow lands and the dog yelps.
        noiseBurst(s, 0.0f, 0.06f, 0.8f, 0.7f);
        sweep(s, 0.03f, 0.2f, 1500.0f, 800.0f, 0.3f);
        return s;
    }},
    {"dog_squash.wav", [] {
        Signal s(0.6f);
        noiseBurst(s, 0.0f, 0.08f, 1.0f, 0.85f);
        noiseBurst(s, 0.02f, 0.4f, 0.45f, 0.6f, 0.01f);
        note(s, 0.0f, 0.25f, 60.0f, 0.4f, 4);
        return s;
    }},
    {"spider_step.wav", [] {
        Signal s(0.12f);
        // A dry tick of a leg tip on stone.
        noiseBurst(s, 0.0f, 0.015f, 0.6f, 0.05f);
        note(s, 0.0f, 0.03f, 2400.0f, 0.1f, 1);
        return s;
    }},
    {"spider_wait.wav", [] {
        Signal s(1.5f);
        // A rustle that breathes slowly in and out.
        for (int i = 0; i < 3; ++i)
            noiseBurst(s, 0.5f * i, 0.45f, 0.12f, 0.3f, 0.2f);
        return s;
    }},
    {"spider_attack.wav", [] {
        Signal s(0.45f);
        // A hiss rising to the strike, then the click of the fangs.
        noiseBurst(s, 0.0f, 0.3f, 0.35f, 0.1f, 0.2f);
        noiseBurst(s, 0.3f, 0.03f, 0.8f, 0.05f);
        note(s, 0.3f, 0.05f, 1900.0f, 0.15f, 2);
        return s;
    }},
    {"spider_land.wav", [] {
        Signal s(0.35f);
        noiseBurst(s, 0.0f, 0.1f, 0.7f, 0.85f);
        note(s, 0.0f, 0.15f, 70.0f, 0.3f, 3);
        for (int i = 0; i < 4; ++i)
            noiseBurst(s, 0.05f + 0.03f * i, 0.01f, 0.3f, 0.05f);
        return s;
    }},
});

} // namespace
