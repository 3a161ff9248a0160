#pragma once

/// Pad motor index of a rumble command; any other value is ignored.
enum VibrationMotor : int
{
    VIBRATION_MOTOR_LEFT = 0,
    VIBRATION_MOTOR_RIGHT = 1,
    VIBRATION_MOTOR_BOTH = 2,
};

// What the controllers front commands to make a pad rumble.
class VibrationManager
{
public:
    virtual ~VibrationManager() = default;

    /// Runs the motor for duration seconds at strength 0..1 from the next motor update on.
    virtual void vibrate(int motor, float duration, float strength) = 0;
    virtual void stopVibration(int motor) = 0;
};
