/*
 * Sets the contract for a timed rumble: callers set its duration and strengths, start it, and pass
 * frame time to update until it runs out or is stopped.
 */
#pragma once

#include "media/vibration/PausableVibration.h"

// A timed pad rumble that level objects start, stop and place; paused with the game.
class BaseVibration : public PausableVibration
{
public:
    BaseVibration() = default;
    ~BaseVibration() override = default;

    virtual void start() = 0;
    virtual bool isActive() = 0;
    virtual void update(float dt) = 0;
    virtual void stop() = 0;
    // ControllerVibration sets both sides here, so a call replaces earlier left and right values.
    virtual void setStrength(float strength) = 0;
    virtual void setDuration(float duration) = 0;
    virtual void setParameterA(float value) = 0;
    virtual void setParameterB(float value) = 0;
    virtual void setLeftStrength(float strength) = 0;
    virtual void setRightStrength(float strength) = 0;
    virtual float getDuration() = 0;
    virtual float getParameterB() = 0;
    virtual float getLeftStrength() = 0;
    virtual float getRightStrength() = 0;
    virtual float getParameterA() = 0;
    // Not the opposite of isActive: a ControllerVibration that was never started is neither active
    // nor stopped.
    virtual bool isStopped() = 0;
};
