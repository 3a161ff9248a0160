/*
 * Draws a small window whose Splash button tells the emitter to emit.
 */
#include "debug/editor/PhysicsParticlesEditView.h"

#include "debug/editor/ParticleSplashEmitter.h"

#include <imgui.h>

PhysicsParticlesEditView::PhysicsParticlesEditView(ParticleSplashEmitter* emitter)
    : _emitter(emitter)
{
}

void PhysicsParticlesEditView::splash()
{
    // A null emitter leaves the button without effect.
    if (_emitter != nullptr)
        _emitter->emit(1.0f);
}

void PhysicsParticlesEditView::draw()
{
    if (ImGui::Begin("PhysicsParticles Properties", &_open))
    {
        if (ImGui::Button("Splash"))
            splash();
    }
    // Due even when Begin returned false.
    ImGui::End();
}
