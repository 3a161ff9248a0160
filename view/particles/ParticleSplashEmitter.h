#pragma once

// What the physics-particles editor needs of an emitter: a burst of a share of its free particles.
class ParticleSplashEmitter
{
public:
    virtual ~ParticleSplashEmitter() = default;

    /// Releases that fraction (0 to 1) of the particles free now; 1 releases them all.
    virtual void emit(float fraction) = 0;
};
