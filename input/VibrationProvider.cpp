/*
 * Keeps one timer per motor: vibrate() only records strength and duration, and the per-frame
 * updateMotors() calls the device hooks until the time is up.
 */
#include "input/VibrationProvider.h"

void VibrationProvider::vibrate(int motor, float duration, float strength)
{
    if (motor < VIBRATION_MOTOR_LEFT || motor > VIBRATION_MOTOR_BOTH)
        return;
    // Converted once here, so the stored strength is already in device units. A new command
    // replaces the running one and restarts its time.
    const float deviceStrength = convertStrength(strength);
    if (motor == VIBRATION_MOTOR_LEFT || motor == VIBRATION_MOTOR_BOTH)
    {
        _leftStrength = deviceStrength;
        _leftDuration = duration;
        _leftElapsed = 0.0f;
        _leftActive = true;
    }
    if (motor == VIBRATION_MOTOR_RIGHT || motor == VIBRATION_MOTOR_BOTH)
    {
        _rightStrength = deviceStrength;
        _rightDuration = duration;
        _rightElapsed = 0.0f;
        _rightActive = true;
    }
}

void VibrationProvider::stopVibration(int motor)
{
    switch (motor)
    {
    case VIBRATION_MOTOR_LEFT:
        _leftActive = false;
        stopLeftMotor();
        break;
    case VIBRATION_MOTOR_RIGHT:
        _rightActive = false;
        stopRightMotor();
        break;
    case VIBRATION_MOTOR_BOTH:
        _leftActive = false;
        _rightActive = false;
        stopLeftMotor();
        stopRightMotor();
        break;
    default:
        break;
    }
}

void VibrationProvider::updateMotors(float dt)
{
    if (_leftActive)
    {
        // Time is added before the test, and reaching the duration exactly still plays. With
        // duration 0.5 and dt 0.25 the motor plays on two updates and stops on the third; a
        // duration of 0 stops on the first positive dt without playing.
        _leftElapsed += dt;
        if (_leftDuration >= _leftElapsed)
        {
            playLeftMotor(_leftStrength);
        }
        else
        {
            _leftActive = false;
            stopLeftMotor();
        }
    }
    if (_rightActive)
    {
        _rightElapsed += dt;
        if (_rightDuration >= _rightElapsed)
        {
            playRightMotor(_rightStrength);
        }
        else
        {
            _rightActive = false;
            stopRightMotor();
        }
    }
}
