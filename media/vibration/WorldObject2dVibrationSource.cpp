/*
 * Finds the object's main node afresh on each call, so a node replaced between frames is followed;
 * without an object or node the position is the world origin.
 */
#include "media/vibration/WorldObject2dVibrationSource.h"

#include "engine/nodes/Node.h"
#include "world/objects/BaseWorldObject.h"

engine::Vec2 WorldObject2dVibrationSource::getWorldPosition()
{
    engine::Node* node = _object ? _object->getMainNode() : nullptr;
    return node ? node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) : engine::Vec2(0.0f, 0.0f);
}
