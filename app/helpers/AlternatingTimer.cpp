/*
 * Runs two callbacks in turn, adding up frame time until the current phase's interval has passed.
 */
#include "app/helpers/AlternatingTimer.h"

void AlternatingTimer::update(float dt)
{
    if (!enabled)
        return;
    elapsed += dt;
    if (elapsed >= firstInterval && !phase)
    {
        if (firstCallback)
            firstCallback();
        // Time past the interval is dropped, not carried into the next phase.
        elapsed = 0.0f;
        phase = true;
    }
    if (elapsed >= secondInterval && phase)
    {
        if (secondCallback)
            secondCallback();
        elapsed = 0.0f;
        phase = false;
    }
}
