#include "app/helpers/TimeIncreaser.h"

#include <cfloat>
#include <cmath>

TimeIncreaser::TimeIncreaser(float duration, float startValue, float endValue)
{
    start(duration, startValue, endValue);
}

void TimeIncreaser::start(float duration, float startValue, float endValue)
{
    _state = 0;
    _value = startValue;
    _endValue = endValue;
    _duration = duration;
    _rate = duration == 0.0f ? 0.0f : (endValue - startValue) / duration;
}

void TimeIncreaser::update(float dt)
{
    // A frame that took no time moves nothing: without this, the too-small-step rule below
    // would end a running ramp on a zero frame.
    if (_state != 0 || dt <= 0.0f)
        return;
    float candidate = _value + _rate * dt;
    // A step too small to move the value ends the ramp.
    if (std::fabs(candidate - _value) < FLT_EPSILON)
        candidate = _endValue;
    const bool reached = _rate < 0.0f ? candidate <= _endValue : candidate >= _endValue;
    if (reached)
    {
        _state = kFinished;
        _value = _endValue;
    }
    else
    {
        _value = candidate;
    }
}
