#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

class BaseSound;

// Ties a sound to something in the level and places it relative to the listener every frame.
// It does not own its sound.
class SoundSource
{
public:
    SoundSource(engine::Node* listener, BaseSound* sound, bool autoRelease)
        : _listener(listener), _sound(sound), _autoRelease(autoRelease)
    {
    }
    virtual ~SoundSource() = default;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    virtual void update(float dt) = 0;
    /// Places the sound, then starts it.
    virtual void start() = 0;
    /// Metres in the listener's frame, its rotation removed and its zoom ignored.
    virtual engine::Vec2 getRelativePosition() = 0;
    /// World-space points of what the sound follows.
    virtual engine::Vec2 getWorldPosition() = 0;

    void setListenerNode(engine::Node* listener) { _listener = listener; }
    engine::Node* getListenerNode() const { return _listener; }
    BaseSound* getSound() const { return _sound; }
    bool isAutoRelease() const { return _autoRelease; }

protected:
    engine::Node* _listener;
    BaseSound* _sound;
    bool _autoRelease;
};
