/*
 * Feeds a world object's position into the shared strength and pan logic, which stays in the base
 * classes.
 */
#pragma once

#include "media/vibration/Vibration2dSource.h"

class BaseWorldObject;

// A vibration that follows a world object's main display node.
class WorldObject2dVibrationSource final : public Vibration2dSource
{
public:
    WorldObject2dVibrationSource(engine::Node* listener, BaseVibration* vibration, bool autoRelease,
                                 const VibrationDistances& distances, BaseWorldObject* object)
        : Vibration2dSource(listener, vibration, autoRelease, distances), _object(object)
    {
    }

    engine::Vec2 getWorldPosition() override;

private:
    // Held by plain pointer and not retained, unlike the node in Node2dVibrationSource; it is
    // dereferenced on each position query, so the object must stay alive as long as the source is
    // updated.
    BaseWorldObject* _object;
};
