// The picture's white flash and the karma bell that the HUD plays over the level, and two sounds
// of a fight: the knife dragged along the ground and the armoured headless's punch.

#include "SoundSynth.h"

namespace {

SoundRegistration hudAndFightSounds({
    {"flash.wav", [] {
        Signal s(0.9f);
        // A bright shimmer that fades with the white.
        sweep(s, 0.0f, 0.6f, 1800.0f, 3200.0f, 0.12f);
        noiseBurst(s, 0.0f, 0.9f, 0.25f, 0.1f, 0.01f);
        return s;
    }, true},
    {"karma_bell.wav", [] {
        Signal s(2.2f);
        // A small clear bell with an inharmonic overtone.
        note(s, 0.0f, 2.2f, 880.0f, 0.25f, 2);
        note(s, 0.0f, 1.4f, 880.0f * 2.76f, 0.08f, 1);
        note(s, 0.0f, 0.8f, 880.0f * 5.4f, 0.04f, 1);
        return s;
    }, true},
    {"knife_scratch.wav", [] {
        Signal s(0.5f);
        // Steel scraping on stone: hiss with a thin whine.
        noiseBurst(s, 0.0f, 0.45f, 0.45f, 0.15f, 0.02f);
        sweep(s, 0.0f, 0.45f, 2400.0f, 1600.0f, 0.06f);
        return s;
    }},
    {"armored_punch.wav", [] {
        Signal s(0.45f);
        // An iron fist: a dull hit with a ring of armour.
        noiseBurst(s, 0.0f, 0.12f, 0.9f, 0.8f);
        sweep(s, 0.0f, 0.2f, 180.0f, 60.0f, 0.45f);
        note(s, 0.0f, 0.4f, 620.0f, 0.06f, 3);
        return s;
    }},
});

} // namespace
