/*
 * Turns the followed position, taken in the listener's space, into strengths for the two motors.
 * The distance sets the overall intensity, the horizontal offset alone sets the pan, and their
 * product goes to the vibration on each update.
 */
#include "media/vibration/Vibration2dSource.h"

#include "media/vibration/BaseVibration.h"

#include <cmath>

// With near 100 and far 500, a distance of 300 gives 1 - 200 / 400 = 0.5. The two early returns
// also keep equal near and far distances from reaching the division by zero.
float Vibration2dSource::intensityAt(float distance, float nearDistance, float farDistance)
{
    if (distance <= nearDistance)
        return 1.0f;
    if (distance >= farDistance)
        return 0.0f;
    return 1.0f - (distance - nearDistance) / (farDistance - nearDistance);
}

// Works on the size of x and puts the sign back at the end: with near 50 and far 250, x = -150
// gives -(150 - 50) / 200 = -0.5, halfway to the left motor.
float Vibration2dSource::panAt(float x, float nearDistance, float farDistance)
{
    const float offset = std::fabs(x);
    const float sign = x < 0.0f ? -1.0f : 1.0f;
    if (offset <= nearDistance)
        return 0.0f;
    if (offset >= farDistance)
        return sign;
    return sign * (offset - nearDistance) / (farDistance - nearDistance);
}

void Vibration2dSource::update(float dt)
{
    if (!_vibration)
        return;
    const engine::Vec2 relative = getRelativePosition();
    const float distance = std::sqrt(relative.x * relative.x + relative.y * relative.y);
    const float intensity = intensityAt(distance, _distances.intensityNear, _distances.intensityFar);
    const float pan = panAt(relative.x, _distances.panNear, _distances.panFar);
    // Equal-power panning: straight ahead each motor gets 0.7071 of the intensity.
    const float angle = (pan + 1.0f) * 3.14159265f * 0.25f;
    // A pan of -1 makes the angle 0, so only the left motor runs; -0.5 makes it 22.5 degrees,
    // giving 0.924 left and 0.383 right. The strengths are set before the vibration's own update
    // so that it runs with this frame's values.
    _vibration->setLeftStrength(std::cos(angle) * intensity);
    _vibration->setRightStrength(std::sin(angle) * intensity);
    _vibration->update(dt);
}
