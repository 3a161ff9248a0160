/*
 * Edits a fixture's material and filter in _current and sends them through setter on Save, with
 * _saved as the base for telling pending changes.
 */
#include "debug/editor/physics/FixtureEditView.h"

#include "debug/editor/EditWidgets.h"

#include <imgui.h>

FixtureEditView::FixtureEditView(const FixtureValues& values)
    : _current(values)
    , _saved(values)
{
}

void FixtureEditView::save()
{
    if (setter)
        setter(_current);
    // The numbers stay as typed: a category of 65537 is still shown after saving, though the
    // fixture gets 1.
    _saved = _current;
}

void FixtureEditView::draw()
{
    if (ImGui::Begin("Fixture Properties", &_open))
    {
        editFloat("Friction", &_current.friction);
        editFloat("Density", &_current.density);
        editFloat("Restitution", &_current.restitution);
        ImGui::Checkbox("IsSensor", &_current.isSensor);
        ImGui::Separator();
        editInt("Filter Category Bits", &_current.categoryBits);
        editInt("Fitler Mask Bits", &_current.maskBits);
        editInt("Filter Group Index", &_current.groupIndex);
        if (ImGui::Button("Save"))
            save();
    }
    ImGui::End();
}
