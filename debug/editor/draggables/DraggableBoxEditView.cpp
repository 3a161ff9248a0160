/*
 * Shows one box's physics figures and edits them in the view's own copy. The box is reached only
 * when the Save button runs onSave on that copy.
 */
#include "debug/editor/draggables/DraggableBoxEditView.h"

#include "debug/editor/EditWidgets.h"

#include <imgui.h>

DraggableBoxEditView::DraggableBoxEditView(const DraggableBoxEditValues& values)
    : _values(values)
{
}

void DraggableBoxEditView::save()
{
    // With no callback bound, saving does nothing; the callback's bool is ignored.
    if (onSave)
        onSave(&_values);
}

void DraggableBoxEditView::draw()
{
    if (ImGui::Begin("Draggable Box Properties", &_open))
    {
        editFloat("Density", &_values.density);
        editFloat("Friction", &_values.friction);
        editFloat("Restitution", &_values.restitution);
        editFloat("GravityScale", &_values.gravityScale);
        editFloat("Drag Density", &_values.dragDensity);
        editFloat("Drag Friction", &_values.dragFriction);
        editFloat("Drag Restitution", &_values.dragRestitution);
        editFloat("Drag GravityScale", &_values.dragGravityScale);
        if (ImGui::Button("Save"))
            save();
    }
    // ImGui needs this End whatever Begin returned.
    ImGui::End();
}
