/*
 * Adds a signed constant speed on each update until the target is reached or passed, then holds
 * the target exactly.
 */
#include "app/helpers/SpeedIncreaser.h"

#include <cmath>

SpeedIncreaser::SpeedIncreaser(float startValue, float target, float speed)
    : _speed(startValue <= target ? std::fabs(speed) : -std::fabs(speed))
    , _startValue(startValue)
    , _target(target)
    , _value(startValue)
{
}

void SpeedIncreaser::update(float dt)
{
    if (_state != 0)
        return;
    _value += _speed * dt;
    // The sign picks the comparison: falling from 5 to 2, a value of 1.9 has arrived.
    const bool reached = _speed < 0.0f ? _value <= _target : _value >= _target;
    if (reached)
    {
        _state = kFinished;
        _value = _target;
    }
}
