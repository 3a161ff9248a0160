#pragma once

// A running pad vibration as the application sees it on focus changes.
class PausableVibration
{
public:
    PausableVibration() = default;
    virtual ~PausableVibration() = default;
    PausableVibration(const PausableVibration&) = delete;
    PausableVibration& operator=(const PausableVibration&) = delete;

    /// Stops the motors and marks the vibration paused.
    virtual void pause() = 0;
    virtual void resume() = 0;
};
