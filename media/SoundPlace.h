#pragma once

#include "engine/Vec2.h"

/// A place in a level whose sound depends on where the listener (the camera) is and how far
/// it is zoomed; told both every step.
class SoundPlace
{
public:
    /// Engine points.
    void setListenerPosition(const engine::Vec2& position) { _listenerPosition = position; }
    void setListenerScale(float scale) { _listenerScale = scale; }
    const engine::Vec2& getListenerPosition() const { return _listenerPosition; }
    float getListenerScale() const { return _listenerScale; }

protected:
    SoundPlace() = default;
    ~SoundPlace() = default;

    engine::Vec2 _listenerPosition;
    float _listenerScale = 1.0f;
};
