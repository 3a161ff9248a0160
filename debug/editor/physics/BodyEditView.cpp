/*
 * Edits a body's settings through two copies: _current takes the edits and _saved holds the values
 * last read or saved, so comparing them shows pending changes. Save sends _current through setter,
 * and Refresh replaces both copies from getter. Position and velocity pass through arrays, because
 * InputFloat2 needs its pair in one.
 */
#include "debug/editor/physics/BodyEditView.h"

#include "debug/editor/EditWidgets.h"

#include <imgui.h>

BodyEditView::BodyEditView(const BodyValues& values)
    : _current(values)
    , _saved(values)
{
    syncEditFields();
}

// Needed whenever _current is replaced; otherwise the two pair fields would go on showing old
// numbers.
void BodyEditView::syncEditFields()
{
    _positionEdit[0] = _current.positionX;
    _positionEdit[1] = _current.positionY;
    _velocityEdit[0] = _current.linearVelocityX;
    _velocityEdit[1] = _current.linearVelocityY;
}

void BodyEditView::save()
{
    if (setter)
        setter(_current);
    // Also runs without a setter, so isChanged() turns false either way.
    _saved = _current;
}

void BodyEditView::refresh()
{
    if (getter)
    {
        const BodyValues values = getter();
        _current = values;
        _saved = values;
    }
    // Without a getter the pending edits stay, and the fields are only refilled from them.
    syncEditFields();
}

void BodyEditView::draw()
{
    if (ImGui::Begin("Body Properties", &_open))
    {
        ImGui::Checkbox("Bullet", &_current.bullet);
        ImGui::SameLine(150.0f, -1.0f);
        if (ImGui::Button("Refresh"))
            refresh();
        // The list position is stored as the type, so the order must match b2BodyType: 0 static, 1
        // kinematic, 2 dynamic.
        const char* types[] = {"Static", "Kinematic", "Dynamic"};
        ImGui::Combo("Body Type", &_current.type, types, 3);
        ImGui::Checkbox("FixedRotation", &_current.fixedRotation);
        ImGui::Checkbox("Sleeping Allowed", &_current.sleepingAllowed);
        editFloat("Linear Damping", &_current.linearDamping);
        editFloat("Angular Damping", &_current.angularDamping);
        editFloat("Gravity Scale", &_current.gravityScale);
        ImGui::Checkbox("Active", &_current.active);
        if (ImGui::InputFloat2("Position", _positionEdit))
        {
            _current.positionX = _positionEdit[0];
            _current.positionY = _positionEdit[1];
        }
        editFloat("Angle", &_current.angle);
        ImGui::Separator();
        if (ImGui::InputFloat2("Velocity", _velocityEdit))
        {
            _current.linearVelocityX = _velocityEdit[0];
            _current.linearVelocityY = _velocityEdit[1];
        }
        editFloat("Angular Velocity", &_current.angularVelocity);
        ImGui::Separator();
        ImGui::Checkbox("Awake", &_current.awake);
        if (ImGui::Button("Save"))
            save();
    }
    ImGui::End();
}
