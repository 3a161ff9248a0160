#pragma once

#include "media/sound/Sound2dSource.h"

class b2Body;

// A sound that follows a physics body, laid out in the level's main layer.
class Body2dSoundSource final : public Sound2dSource
{
public:
    Body2dSoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease, b2Body* body, engine::Node* mainLayer)
        : Sound2dSource(listener, sound, autoRelease), _body(body), _mainLayer(mainLayer)
    {
    }

    engine::Vec2 getWorldPosition() override;

private:
    b2Body* _body;
    engine::Node* _mainLayer;
};
