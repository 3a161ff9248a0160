/*
 * Reads the object's main node afresh on each query, so a replaced node is followed; without one
 * the position is the world origin.
 */
#include "media/sound/WorldObject2dSoundSource.h"

#include "engine/nodes/Node.h"
#include "world/objects/BaseWorldObject.h"

engine::Vec2 WorldObject2dSoundSource::getWorldPosition()
{
    engine::Node* node = _object != nullptr ? _object->getMainNode() : nullptr;
    return node != nullptr ? node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) : engine::Vec2(0.0f, 0.0f);
}
