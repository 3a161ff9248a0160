#pragma once

#include "media/sound/Sound2dSource.h"

// A sound at a fixed point of the world.
class Simple2dSoundSource final : public Sound2dSource
{
public:
    Simple2dSoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease, const engine::Vec2& point)
        : Sound2dSource(listener, sound, autoRelease), _point(point)
    {
    }

    engine::Vec2 getWorldPosition() override { return _point; }

private:
    engine::Vec2 _point;
};
