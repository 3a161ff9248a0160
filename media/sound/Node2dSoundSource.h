#pragma once

#include "media/sound/Sound2dSource.h"

// A sound that follows a display node's origin. The node is kept alive while the sound follows it.
class Node2dSoundSource final : public Sound2dSource
{
public:
    Node2dSoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease, engine::Node* node);
    ~Node2dSoundSource() override;

    engine::Vec2 getWorldPosition() override;

private:
    engine::Node* _node;
};
