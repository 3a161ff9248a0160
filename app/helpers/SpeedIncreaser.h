#pragma once

#include "app/helpers/FloatValueProvider.h"

// A value that moves toward a target at a constant speed (moving objects, spikes).
class SpeedIncreaser final : public FloatValueProvider
{
public:
    static constexpr int kFinished = 1;

    /// The speed's sign is chosen so the value always moves toward the target.
    SpeedIncreaser(float startValue, float target, float speed);

    void update(float dt) override;
    float getValue() override { return _value; }

    float getSpeed() const { return _speed; }
    float getStartValue() const { return _startValue; }
    float getTarget() const { return _target; }

private:
    float _speed = 0.0f;
    float _startValue = 0.0f;
    float _target = 0.0f;
    float _value = 0.0f;
};
