/*
 * Wraps ImGui's number inputs so that editors share one step and format.
 */
#include "debug/editor/EditWidgets.h"

#include <imgui.h>

bool editFloat(const char* label, float* value)
{
    return ImGui::InputFloat(label, value, 0.001f, 0.0f, "%.3f");
}

bool editInt(const char* label, int* value)
{
    return ImGui::InputInt(label, value, 1, 100);
}
