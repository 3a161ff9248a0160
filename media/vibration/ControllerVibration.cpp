/*
 * Times a rumble and drives the pad's two motors through the shared controllers manager. start
 * only resets the clock, and the motors get their strengths from the following updates. The static
 * methods act on the shared vibration list for game pauses and level ends.
 */
#include "media/vibration/ControllerVibration.h"

#include "input/ControllersManager.h"
#include "input/VibrationManager.h"
#include "media/vibration/VibrationList.h"

namespace
{
ControllersManager* controllers()
{
    return ControllersManager::getInstance();
}
} // namespace

void ControllerVibration::start()
{
    _active = true;
    _elapsed = 0.0f;
}

void ControllerVibration::update(float dt)
{
    if (!_active || _paused)
        return;
    _elapsed += dt;
    // The limit is inclusive: with a duration of 0.5 and steps of 0.25, the first two updates
    // drive the motors and the third stops them.
    if (_duration >= _elapsed)
    {
        // Each call keeps its motor running until replaced or stopped. The left motor takes the
        // left strength that the sources pan; parameter A is only kept for callers.
        if (ControllersManager* manager = controllers())
        {
            manager->vibrateMotor(VIBRATION_MOTOR_LEFT, _leftStrength);
            manager->vibrateMotor(VIBRATION_MOTOR_RIGHT, _rightStrength);
        }
    }
    else
    {
        stop();
    }
}

void ControllerVibration::stop()
{
    _active = false;
    if (ControllersManager* manager = controllers())
        manager->stopVibration();
    _stopped = true;
}

void ControllerVibration::setStrength(float strength)
{
    _leftStrength = strength;
    _rightStrength = strength;
}

void ControllerVibration::pause()
{
    if (ControllersManager* manager = controllers())
        manager->stopVibration();
    // Makes update return early, so neither time nor motor commands advance until resume. start
    // does not clear it.
    _paused = true;
}

std::vector<PausableVibration*>& ControllerVibration::getRegistry()
{
    return vibrationList();
}

void ControllerVibration::stopAllRegistered()
{
    pauseAllVibrations();
}

void ControllerVibration::resumeAllRegistered()
{
    resumeAllVibrations();
}

void ControllerVibration::stopAllForLevelEnd()
{
    for (PausableVibration* vibration : getRegistry())
        if (auto* timed = dynamic_cast<BaseVibration*>(vibration))
            timed->stop();
    // Also silences the motors when the list is empty.
    if (ControllersManager* manager = controllers())
        manager->stopVibration();
}
