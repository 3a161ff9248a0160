/*
 * Converts the followed node's local origin to world space on each query, so movement of the node
 * or its parents shows up at once. The constructor's retain is paired with the destructor's
 * release, and a null node gives the world origin.
 */
#include "media/sound/Node2dSoundSource.h"

#include "engine/nodes/Node.h"

Node2dSoundSource::Node2dSoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease, engine::Node* node)
    : Sound2dSource(listener, sound, autoRelease), _node(node)
{
    if (_node != nullptr)
        _node->retain();
}

Node2dSoundSource::~Node2dSoundSource()
{
    if (_node != nullptr)
        _node->release();
}

engine::Vec2 Node2dSoundSource::getWorldPosition()
{
    return _node != nullptr ? _node->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)) : engine::Vec2(0.0f, 0.0f);
}
