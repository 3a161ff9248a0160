#pragma once

#include "debug/editor/ItemEditView.h"

class ParticleSplashEmitter;

// "PhysicsParticles Properties": one "Splash" button that fires every free particle at once.
class PhysicsParticlesEditView final : public ItemEditView
{
public:
    explicit PhysicsParticlesEditView(ParticleSplashEmitter* emitter);

    void draw() override;
    bool isClosed() const override { return !_open; }
    void splash();

private:
    ParticleSplashEmitter* _emitter;
    bool _open = true;
};
