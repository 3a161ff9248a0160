#pragma once

#include "app/helpers/FloatValueProvider.h"

// A ramp from a start value to an end value in a given time (fades, faders, effect strengths).
class TimeIncreaser final : public FloatValueProvider
{
public:
    static constexpr int kFinished = 2;

    TimeIncreaser(float duration, float startValue, float endValue);
    /// Restarts the ramp in place.
    void start(float duration, float startValue, float endValue);

    void update(float dt) override;
    float getValue() override { return _value; }

    float getRate() const { return _rate; }
    float getDuration() const { return _duration; }
    float getEndValue() const { return _endValue; }

private:
    float _rate = 0.0f;
    float _duration = 0.0f;
    float _value = 0.0f;
    float _endValue = 0.0f;
};
