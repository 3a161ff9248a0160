/*
 * Draws a one-button window that asks the emitter to splash on each press.
 */
#include "debug/editor/particles/PhysicsParticlesEditView.h"

#include "view/particles/ParticleSplashEmitter.h"

#include <imgui.h>

PhysicsParticlesEditView::PhysicsParticlesEditView(ParticleSplashEmitter* emitter)
    : _emitter(emitter)
{
}

void PhysicsParticlesEditView::splash()
{
    // Without an emitter a press does nothing.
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
    // Called even for a collapsed window.
    ImGui::End();
}
