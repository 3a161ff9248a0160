#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "PhysicsParticles Properties" on an emitter that can splash.
class PhysicsParticlesEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a WorldObject that is a ParticleSplashEmitter.
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
