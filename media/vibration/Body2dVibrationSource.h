#pragma once

#include "media/vibration/Vibration2dSource.h"

class b2Body;

// A vibration that follows a physics body, laid out in the level's main layer.
class Body2dVibrationSource final : public Vibration2dSource
{
public:
    Body2dVibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                          const VibrationDistances& distances, b2Body* body, engine::Node* mainLayer)
        : Vibration2dSource(listener, vibration, autoRelease, distances), _body(body), _mainLayer(mainLayer)
    {
    }

    engine::Vec2 getWorldPosition() override;

private:
    b2Body* _body;
    engine::Node* _mainLayer;
};
