#pragma once

/// How a vibration fades with the distance to the listener and pans between the motors, in points.
struct VibrationDistances
{
    /// Full strength up to here.
    float intensityNear = 0.0f;
    /// No strength from here on.
    float intensityFar = 0.0f;
    /// Centred while the horizontal offset is up to here.
    float panNear = 0.0f;
    /// Only one motor from here on.
    float panFar = 0.0f;
};
