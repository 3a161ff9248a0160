/*
 * Supplies a constant world position to the shared strength and pan logic, so the result changes
 * only as the listener moves or is replaced.
 */
#pragma once

#include "media/vibration/Vibration2dSource.h"

// A vibration at a fixed point of the world (points).
class Simple2dVibrationSource final : public Vibration2dSource
{
public:
    Simple2dVibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                            const VibrationDistances& distances, const engine::Vec2& point)
        : Vibration2dSource(listener, vibration, autoRelease, distances), _point(point)
    {
    }

    engine::Vec2 getWorldPosition() override { return _point; }

private:
    // A copy, so the caller's vector need not outlive the source.
    engine::Vec2 _point;
};
