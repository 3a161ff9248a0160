/*
 * Opens the splash window on world objects that are also a ParticleSplashEmitter, and gives the
 * view a bare pointer to that emitter.
 */
#include "debug/editor/particles/PhysicsParticlesEditViewFactory.h"

#include "view/particles/ParticleSplashEmitter.h"
#include "debug/editor/particles/PhysicsParticlesEditView.h"
#include "world/objects/WorldObject.h"

namespace
{
ParticleSplashEmitter* asEmitter(void* item)
{
    // The void* must have come from a WorldObject pointer; null gives null.
    return dynamic_cast<ParticleSplashEmitter*>(static_cast<WorldObject*>(item));
}
} // namespace

bool PhysicsParticlesEditViewFactory::accepts(void* item)
{
    return asEmitter(item) != nullptr;
}

ItemEditView* PhysicsParticlesEditViewFactory::create(void* item)
{
    ParticleSplashEmitter* emitter = asEmitter(item);
    return emitter != nullptr ? new PhysicsParticlesEditView(emitter) : nullptr;
}
