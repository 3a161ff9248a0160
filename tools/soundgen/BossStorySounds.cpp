// The bosses' story moments: the larva rising out of the ground and breathing where it lies dead,
// the princess's long fall into her level and her turning into the monster.

#include "SoundSynth.h"

namespace {

SoundRegistration bossStorySounds({
    {"larva_appearing.wav", [] {
        Signal s(2.4f);
        // Earth heaving, then a rising, wet roar.
        noiseBurst(s, 0.0f, 2.4f, 0.45f, 0.97f, 0.6f);
        sweep(s, 0.8f, 1.5f, 70.0f, 160.0f, 0.3f);
        note(s, 1.2f, 1.1f, 90.0f, 0.2f, 8);
        noiseBurst(s, 1.2f, 1.1f, 0.25f, 0.5f, 0.2f);
        return s;
    }},
    {"larva_dead_idle.wav", [] {
        Signal s(3.0f);
        // The dead larva still breathes: a slow wheeze in and out, looped.
        noiseBurst(s, 0.0f, 1.2f, 0.25f, 0.8f, 0.8f);
        noiseBurst(s, 1.4f, 1.3f, 0.3f, 0.85f, 0.2f);
        sweep(s, 1.4f, 1.3f, 80.0f, 60.0f, 0.1f);
        return s;
    }},
    {"princess_intro_falling.wav", [] {
        Signal s(2.0f);
        // A long falling rush that ends in a soft thud.
        noiseBurst(s, 0.0f, 1.7f, 0.4f, 0.6f, 1.2f);
        sweep(s, 0.0f, 1.7f, 900.0f, 250.0f, 0.08f);
        noiseBurst(s, 1.7f, 0.25f, 0.7f, 0.9f);
        return s;
    }},
    {"princess_transformation.wav", [] {
        Signal s(2.5f);
        // A girl's voice sinking into a growl while bones crack.
        sweep(s, 0.0f, 2.0f, 520.0f, 110.0f, 0.18f);
        note(s, 1.2f, 1.3f, 80.0f, 0.25f, 8);
        const float cracks[] = {0.5f, 0.9f, 1.15f, 1.6f};
        for (float t : cracks)
            noiseBurst(s, t, 0.05f, 0.6f, 0.3f);
        return s;
    }},
});

} // namespace
