/*
 * Building blocks for the info views. beginInfoWindow leaves its window open, so the caller adds
 * its lines and boxes and then calls ImGui::End itself; views drawn in the same frame share one
 * window through its title.
 */
#include "debug/inspector/InfoViewWidgets.h"

#include "world/properties/WorldObjectProperties.h"

#include <imgui.h>

#include <cstring>

namespace
{
constexpr size_t kBoxBytes = 4096;
const ImVec4 kYellow(1.0f, 1.0f, 0.0f, 1.0f);
} // namespace

void beginInfoWindow()
{
    ImGui::SetNextWindowPos(ImVec2(410.0f, 10.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(240.0f, 400.0f), ImGuiCond_FirstUseEver);
    ImGui::Begin("Object Info");
    ImGui::Spacing();
}

// The format must hold exactly one %s, or one %d in the int overload.
void infoLine(const char* format, const std::string& value)
{
    ImGui::TextColored(kYellow, format, value.c_str());
}

void infoLine(const char* format, int value)
{
    ImGui::TextColored(kYellow, format, value);
}

void infoTextBox(const char* id, const std::string& text)
{
    // One buffer serves all boxes, refilled before each call. Longer text is cut to 4095 bytes,
    // leaving room for the terminating zero.
    static char buffer[kBoxBytes];
    const size_t length = text.size() < kBoxBytes - 1 ? text.size() : kBoxBytes - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    ImGui::InputTextMultiline(id, buffer, kBoxBytes, ImVec2(-1.0f, 16.0f * ImGui::GetFontSize()),
                              ImGuiInputTextFlags_ReadOnly | ImGuiInputTextFlags_AllowTabInput);
}

void customPropertiesPart(const WorldObjectProperties* properties)
{
    ImGui::Separator();
    ImGui::TextColored(ImVec4(1.0f, 0.8f, 1.0f, 1.0f), "CustomProperties:");
    infoTextBox("##source", properties != nullptr ? properties->getCustomProperty() : std::string());
    ImGui::Separator();
}
