#pragma once

#include "media/sound/Sound2dSource.h"

class BaseWorldObject;

// A sound that follows a world object's main display node.
class WorldObject2dSoundSource final : public Sound2dSource
{
public:
    WorldObject2dSoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease, BaseWorldObject* object)
        : Sound2dSource(listener, sound, autoRelease), _object(object)
    {
    }

    engine::Vec2 getWorldPosition() override;

private:
    BaseWorldObject* _object;
};
