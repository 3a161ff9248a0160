#pragma once

#include <functional>

// A two-phase timer kept by its user: the first callback after the first interval, then the
// second after the second interval, and round again (blinking lights, pulsing hazards).
struct AlternatingTimer
{
    std::function<void()> firstCallback;
    std::function<void()> secondCallback;
    float firstInterval = 0.0f;
    float secondInterval = 0.0f;
    float elapsed = 0.0f;
    bool phase = false; ///< false waits for the first interval, true for the second
    bool enabled = true;

    void update(float dt);
};
