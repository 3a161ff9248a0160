#pragma once

#include "media/vibration/Vibration2dSource.h"

// A vibration that follows a display node's origin. The node is kept alive while followed.
class Node2dVibrationSource final : public Vibration2dSource
{
public:
    Node2dVibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                          const VibrationDistances& distances, engine::Node* node);
    ~Node2dVibrationSource() override;

    engine::Vec2 getWorldPosition() override;

private:
    engine::Node* _node;
};
