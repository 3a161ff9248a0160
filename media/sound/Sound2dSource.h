#pragma once

#include "media/sound/SoundSource.h"

// A source on the game's plane: the sound sits at (x, 0, y), (x, y) being its place in the
// listener's frame in metres.
class Sound2dSource : public SoundSource
{
public:
    using SoundSource::SoundSource;

    void update(float dt) override;
    void start() override;
    engine::Vec2 getRelativePosition() override;

    /// A world point seen from a listener node: into its frame, its scale put back, in metres.
    static engine::Vec2 relativeTo(const engine::Node* listener, const engine::Vec2& world);
};
