/*
 * Places a sound at its object's main node's origin in world space, or at (0, 0) without an object
 * or node.
 */
#include "media/WorldObject2dSoundSource.h"

#include "engine/Node.h"
#include "world/BaseWorldObject.h"

engine::Vec2 WorldObject2dSoundSource::getWorldPosition()
{
    engine::Node* node = _object != nullptr ? _object->getMainNode() : nullptr;
    return node != nullptr ? node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) : engine::Vec2(0.0f, 0.0f);
}
