#pragma once

#include "engine/math/Vec2.h"
#include "media/vibration/VibrationDistances.h"

namespace engine
{
class Node;
}

class BaseVibration;

// Ties a vibration to something in the level and sets its motor strengths every frame from
// where that thing is relative to the listener (the camera). Owns its vibration.
class VibrationSource
{
public:
    VibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                    const VibrationDistances& distances);
    virtual ~VibrationSource();
    VibrationSource(const VibrationSource&) = delete;
    VibrationSource& operator=(const VibrationSource&) = delete;

    virtual void update(float dt) = 0;
    virtual void start();
    virtual void stop();
    /// The followed position in the listener's space, in points; (0, 0) without a listener.
    virtual engine::Vec2 getRelativePosition();
    virtual engine::Vec2 getWorldPosition() = 0;

    void setListenerNode(engine::Node* listener) { _listener = listener; }
    engine::Node* getListenerNode() const { return _listener; }
    BaseVibration* getVibration() const { return _vibration; }
    bool isAutoRelease() const { return _autoRelease; }
    const VibrationDistances& getDistances() const { return _distances; }

protected:
    engine::Node* _listener;
    BaseVibration* _vibration;
    bool _autoRelease;
    VibrationDistances _distances;
};
