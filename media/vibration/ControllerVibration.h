#pragma once

#include "media/vibration/BaseVibration.h"

#include <vector>

// One timed rumble of the pad: re-sends its left and right strengths to the motors every frame
// until its time is up.
class ControllerVibration final : public BaseVibration
{
public:
    ControllerVibration() = default;
    /// Leaves the motors alone: whoever ends a level stops them.
    ~ControllerVibration() override = default;

    /// Runs from the beginning (also after stop).
    void start() override;
    bool isActive() override { return _active; }
    void update(float dt) override;
    /// Stops the motors at once and marks the vibration stopped for good.
    void stop() override;
    void setStrength(float strength) override;
    void setDuration(float duration) override { _duration = duration; }
    void setParameterA(float value) override { _parameterA = value; }
    void setParameterB(float value) override { _parameterB = value; }
    void setLeftStrength(float strength) override { _leftStrength = strength; }
    void setRightStrength(float strength) override { _rightStrength = strength; }
    float getDuration() override { return _duration; }
    float getParameterB() override { return _parameterB; }
    float getLeftStrength() override { return _leftStrength; }
    float getRightStrength() override { return _rightStrength; }
    float getParameterA() override { return _parameterA; }
    /// Stops the motors; the time run so far is kept.
    void pause() override;
    void resume() override { _paused = false; }
    bool isStopped() override { return _stopped; }

    bool isPaused() const { return _paused; }
    float getElapsed() const { return _elapsed; }

    /// Every live vibration of the running levels (not owned).
    static std::vector<PausableVibration*>& getRegistry();
    /// The game pauses: every listed vibration pauses.
    static void stopAllRegistered();
    /// The pause ends or the window comes back: every listed vibration resumes.
    static void resumeAllRegistered();
    /// A level stops: every listed vibration stops, then the motors once more.
    static void stopAllForLevelEnd();

private:
    float _leftStrength = 0.0f;
    float _rightStrength = 0.0f;
    float _parameterB = 0.0f;
    float _parameterA = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _active = false;
    bool _paused = false;
    bool _stopped = false;
};
