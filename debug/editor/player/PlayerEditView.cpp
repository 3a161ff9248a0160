/*
 * Edits the player's movement figures in a private copy and gives it to setter on Save. The two
 * jump heights are kept in order while typing: the height just changed wins and the other follows
 * it.
 */
#include "debug/editor/player/PlayerEditView.h"

#include "debug/editor/EditWidgets.h"

#include <imgui.h>

PlayerEditView::PlayerEditView(const PlayerEditValues& values)
    : _values(values)
{
}

void PlayerEditView::save()
{
    // The result is ignored, so a refused save leaves the window and its figures as they are.
    if (setter)
        setter(&_values);
}

void PlayerEditView::minJumpHeightChanged()
{
    // A minimum of 5 typed over a maximum of 3 raises the maximum to 5.
    if (_values.minJumpHeight > _values.maxJumpHeight)
        _values.maxJumpHeight = _values.minJumpHeight;
}

void PlayerEditView::maxJumpHeightChanged()
{
    // A maximum of 2 typed under a minimum of 4 lowers the minimum to 2.
    if (_values.minJumpHeight > _values.maxJumpHeight)
        _values.minJumpHeight = _values.maxJumpHeight;
}

void PlayerEditView::draw()
{
    if (ImGui::Begin("Player Properties", &_open))
    {
        editFloat("Walk Speed", &_values.walkSpeed);
        editFloat("Run Speed", &_values.runSpeed);
        editFloat("Walk Speed Air", &_values.walkSpeedAir);
        editFloat("Run Speed Air", &_values.runSpeedAir);
        editFloat("Pushing Speed", &_values.pushingSpeed);
        editFloat("Pulling Speed", &_values.pullingSpeed);
        if (editFloat("Min Jump Height", &_values.minJumpHeight))
            minJumpHeightChanged();
        if (editFloat("Max Jump Height", &_values.maxJumpHeight))
            maxJumpHeightChanged();
        editFloat("Time To Jump Apex", &_values.timeToJumpApex);
        editFloat("Max Slope Angle", &_values.maxSlopeAngle);
        editFloat("Acceleration Air", &_values.accelerationAir);
        editFloat("Acceleration Ground", &_values.accelerationGround);
        if (ImGui::Button("Save"))
            save();
    }
    ImGui::End();
}
