/*
 * Holds a reference on a display node for the source's whole life and reports that node's local
 * origin in world space, from which the base classes derive motor strengths.
 */
#include "media/vibration/Node2dVibrationSource.h"

#include "engine/nodes/Node.h"

Node2dVibrationSource::Node2dVibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                                             const VibrationDistances& distances, engine::Node* node)
    : Vibration2dSource(listener, vibration, autoRelease, distances), _node(node)
{
    if (_node)
        _node->retain();
}

Node2dVibrationSource::~Node2dVibrationSource()
{
    if (_node)
        _node->release();
}

engine::Vec2 Node2dVibrationSource::getWorldPosition()
{
    // Without a node the vibration sits at the world origin.
    return _node ? _node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) : engine::Vec2(0.0f, 0.0f);
}
