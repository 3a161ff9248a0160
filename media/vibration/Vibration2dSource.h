#pragma once

#include "media/vibration/VibrationSource.h"

// A vibration heard in the plane: the nearer the listener, the stronger, and panned between the
// left and right motors by the horizontal offset.
class Vibration2dSource : public VibrationSource
{
public:
    using VibrationSource::VibrationSource;

    void update(float dt) override;

    /// 1 up to near, 0 from far on, linear between.
    static float intensityAt(float distance, float nearDistance, float farDistance);
    /// 0 up to near, ±1 from far on, linear between; the sign of x.
    static float panAt(float x, float nearDistance, float farDistance);
};
