/*
 * Holds the listener and the owned vibration, forwards start and stop to it, and converts the
 * position a subclass reports into the listener's space.
 */
#include "media/vibration/VibrationSource.h"

#include "engine/nodes/Node.h"
#include "media/vibration/BaseVibration.h"

VibrationSource::VibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                                 const VibrationDistances& distances)
    : _listener(listener), _vibration(vibration), _autoRelease(autoRelease), _distances(distances)
{
}

VibrationSource::~VibrationSource()
{
    // Pointers obtained from getVibration are invalid after this.
    delete _vibration;
}

void VibrationSource::start()
{
    if (_vibration)
        _vibration->start();
}

void VibrationSource::stop()
{
    if (_vibration)
        _vibration->stop();
}

engine::Vec2 VibrationSource::getRelativePosition()
{
    // A source with no listener therefore counts as being at distance zero, which
    // Vibration2dSource normally turns into full, centred strength.
    if (!_listener)
        return engine::Vec2(0.0f, 0.0f);
    return _listener->convertToNodeSpace(getWorldPosition());
}
