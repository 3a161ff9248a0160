// Sounds of the level objects the player moves and takes: boxes, carts, piles, the pusher and
// the bell that rings when it lands.

#include "SoundSynth.h"

#include <cmath>

namespace {

/// A wooden creak: a rough tone bending down, the way a dry hinge or axle groans.
void creak(Signal& s, float start, float length, float from, float to, float level)
{
    sweep(s, start, length, from, to, level);
    sweep(s, start, length, from * 1.51f, to * 1.49f, level * 0.5f);
    noiseBurst(s, start, length, level * 0.3f, 0.7f, 0.02f);
}

SoundRegistration levelObjectSounds({
    {"box_kick.wav", [] {
        Signal s(0.35f);
        noiseBurst(s, 0.0f, 0.3f, 0.8f, 0.93f);
        sweep(s, 0.0f, 0.18f, 140.0f, 60.0f, 0.5f);
        return s;
    }},
    {"box_scrape_loop.wav", [] {
        Signal s(1.0f);
        loopNoise(s, 0.35f, 0.75f);
        return s;
    }},
    {"cart_roll_loop.wav", [] {
        Signal s(1.0f);
        loopNoise(s, 0.25f, 0.92f);
        for (std::size_t i = 0; i < s.samples.size(); ++i)
        {
            // Eight knocks a second from the wheel joints.
            const float t = static_cast<float>(i) / kRate;
            const float phase = std::fmod(t * 8.0f, 1.0f);
            s.samples[i] += phase < 0.05f ? 0.2f * (1.0f - phase / 0.05f) * std::sin(2.0f * kPi * 90.0f * t) : 0.0f;
        }
        return s;
    }},
    {"wheel_creak.wav", [] {
        Signal s(0.4f);
        creak(s, 0.0f, 0.35f, 620.0f, 480.0f, 0.22f);
        return s;
    }},
    {"pile_creak.wav", [] {
        Signal s(1.6f);
        creak(s, 0.0f, 0.7f, 260.0f, 180.0f, 0.3f);
        creak(s, 0.75f, 0.8f, 220.0f, 140.0f, 0.3f);
        return s;
    }},
    {"pile_fall.wav", [] {
        Signal s(1.2f);
        noiseBurst(s, 0.0f, 1.1f, 0.9f, 0.97f);
        sweep(s, 0.0f, 0.5f, 90.0f, 35.0f, 0.6f);
        noiseBurst(s, 0.15f, 0.4f, 0.4f, 0.8f);
        return s;
    }},
    {"piston_push.wav", [] {
        Signal s(0.9f);
        sweep(s, 0.0f, 0.45f, 110.0f, 220.0f, 0.3f);
        noiseBurst(s, 0.0f, 0.5f, 0.3f, 0.6f, 0.05f);
        sweep(s, 0.45f, 0.4f, 220.0f, 110.0f, 0.25f);
        return s;
    }},
    {"bell_fall.wav", [] {
        Signal s(1.5f);
        noiseBurst(s, 0.0f, 0.08f, 0.4f, 0.6f);
        note(s, 0.0f, 1.5f, 659.25f, 0.25f, 5);
        note(s, 0.0f, 1.2f, 987.77f, 0.12f, 2);
        return s;
    }},
});

} // namespace
