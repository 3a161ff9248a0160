#pragma once

#include "input/VibrationManager.h"

// A pad's rumble motors: one timer per motor, kept running or stopped once per frame.
class VibrationProvider : public VibrationManager
{
public:
    VibrationProvider() = default;
    VibrationProvider(const VibrationProvider&) = delete;
    VibrationProvider& operator=(const VibrationProvider&) = delete;
    ~VibrationProvider() override = default;

    void vibrate(int motor, float duration, float strength) override;
    void stopVibration(int motor) override;

    /// Called once per frame by the owning pad after it handled its input.
    void updateMotors(float dt);

    float getLeftStrength() const { return _leftStrength; }
    float getRightStrength() const { return _rightStrength; }
    bool isLeftActive() const { return _leftActive; }
    bool isRightActive() const { return _rightActive; }

protected:
    virtual void stopLeftMotor() = 0;
    virtual void stopRightMotor() = 0;
    /// Strength in device units (see convertStrength).
    virtual void playRightMotor(float strength) = 0;
    virtual void playLeftMotor(float strength) = 0;
    /// 0..1 to the device's own strength units.
    virtual float convertStrength(float strength) = 0;

    float _rightStrength = 0.0f;
    float _leftStrength = 0.0f;
    float _leftDuration = 0.0f;
    float _rightDuration = 0.0f;
    float _leftElapsed = 0.0f;
    float _rightElapsed = 0.0f;
    bool _leftActive = false;
    bool _rightActive = false;
};
