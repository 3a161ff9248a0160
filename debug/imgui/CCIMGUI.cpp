/*
 * Keeps the shared state of the developer UI and colours it from a single hue. The first
 * getInstance call creates the ImGui context, registers the style editor under its callback name
 * and applies the default theme. From then on drawCallbacks runs the registered functions once per
 * call, and each of them draws its own windows. The style editor is one of these: while shown, it
 * edits _hue in place and rewrites the global ImGui style on each pass.
 */
#include "debug/imgui/CCIMGUI.h"

#include <imgui.h>

#include <algorithm>

const std::string kImguiLayerCheckKey = "checkImGUI";
const std::string kImguiWindowsCallback = "WindowsID";
const std::string kImguiLayerName = "ImguiLayer";
const std::string kImguiStyleCallback = "styleEditor";

namespace
{
// The four opaque colours from which nearly the whole theme is mixed; applyHueStyle varies their
// alpha to tell idle, hovered and active states apart.
struct BaseColours
{
    ImVec4 text;
    // Used for title bars, buttons, headers, grabs and other parts that react to the mouse.
    ImVec4 main;
    ImVec4 area;
    ImVec4 back;
};

ImVec4 fromHsv(float h, float s, float v)
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    ImGui::ColorConvertHSVtoRGB(h, s, v, r, g, b);
    return ImVec4(r, g, b, 1.0f);
}

// The hue is scaled from 0..255 to 0..1, so the default 140 becomes about 0.549. Text takes a
// fixed low saturation (20/255) and high value (235/255), which keeps it a pale tint at any hue;
// the other three use the adjustable pairs. Hues 0 and 255 give the same red, as the hue circle
// closes.
BaseColours deriveColours(const HueStyleParams& p)
{
    const float h = static_cast<float>(p.masterHue) / 255.0f;
    return BaseColours{fromHsv(h, 20.0f / 255.0f, 235.0f / 255.0f), fromHsv(h, p.mainSat, p.mainVal),
                       fromHsv(h, p.areaSat, p.areaVal), fromHsv(h, p.backSat, p.backVal)};
}

ImVec4 withAlpha(const ImVec4& c, float a)
{
    return ImVec4(c.x, c.y, c.z, a);
}
} // namespace

CCIMGUI* CCIMGUI::getInstance()
{
    static CCIMGUI* s_instance = nullptr;
    if (s_instance == nullptr)
    {
        // The style is set up after construction because both the callback and the theme need a
        // finished object and an existing context.
        s_instance = new CCIMGUI();
        s_instance->initStyle();
    }
    return s_instance;
}

CCIMGUI::CCIMGUI()
{
    // A context made elsewhere is reused. This must come before GetIO, which needs a current
    // context.
    if (ImGui::GetCurrentContext() == nullptr)
        ImGui::CreateContext();
    // Window positions are not worth a file in the working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
}

void CCIMGUI::initStyle()
{
    addCallback([this]() { drawHueStyleWindow(); }, kImguiStyleCallback);
    applyHueStyle(_hue, false, ImGui::GetStyle());
}

void CCIMGUI::addCallback(const std::function<void()>& callback, const std::string& name)
{
    _callbacks[name] = callback;
}

void CCIMGUI::removeCallback(const std::string& name)
{
    _callbacks.erase(name);
}

void CCIMGUI::drawCallbacks()
{
    // The map is unordered, so callbacks must not rely on running in a given order. They must not
    // add or remove names during this loop either, as that can invalidate its iterator.
    for (auto& entry : _callbacks)
    {
        // Calling an empty std::function would throw, so a name stored without a function is
        // passed over.
        if (entry.second)
            entry.second();
    }
}

// Value is the largest channel and saturation the spread relative to it: (0.2, 0.4, 0.8) gives
// value 0.8 and saturation 0.6 / 0.8 = 0.75. The tiny addend avoids dividing by zero, so black
// yields 0 for both.
void CCIMGUI::saturationValueOf(float r, float g, float b, float* saturation, float* value)
{
    const float high = std::max(r, std::max(g, b));
    const float low = std::min(r, std::min(g, b));
    *value = high;
    *saturation = (high - low) / (high + 1e-20f);
}

void CCIMGUI::applyHueStyle(const HueStyleParams& params, bool fromEditor, ImGuiStyle& style)
{
    const BaseColours c = deriveColours(params);
    ImVec4* colours = style.Colors;
    style.Alpha = fromEditor ? 1.0f : 0.98f;

    colours[ImGuiCol_Text] = withAlpha(c.text, 1.00f);
    colours[ImGuiCol_TextDisabled] = withAlpha(c.text, 0.58f);
    colours[ImGuiCol_WindowBg] = withAlpha(c.back, 1.00f);
    colours[ImGuiCol_ChildBg] = withAlpha(c.area, 0.00f);
    // Outside the editor the popup background keeps whatever the style already holds.
    if (fromEditor)
        colours[ImGuiCol_PopupBg] = withAlpha(c.main, 0.92f);
    colours[ImGuiCol_Border] = withAlpha(c.text, 0.30f);
    colours[ImGuiCol_BorderShadow] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
    colours[ImGuiCol_FrameBg] = withAlpha(c.area, 1.00f);
    colours[ImGuiCol_FrameBgHovered] = withAlpha(c.main, 0.68f);
    colours[ImGuiCol_FrameBgActive] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_TitleBg] = withAlpha(c.main, 0.45f);
    colours[ImGuiCol_TitleBgCollapsed] = withAlpha(c.main, 0.35f);
    colours[ImGuiCol_TitleBgActive] = withAlpha(c.main, 0.78f);
    colours[ImGuiCol_MenuBarBg] = withAlpha(c.area, 0.57f);
    colours[ImGuiCol_ScrollbarBg] = withAlpha(c.area, 1.00f);
    colours[ImGuiCol_ScrollbarGrab] = withAlpha(c.main, 0.31f);
    colours[ImGuiCol_ScrollbarGrabHovered] = withAlpha(c.main, 0.78f);
    colours[ImGuiCol_ScrollbarGrabActive] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_CheckMark] = withAlpha(c.main, 0.80f);
    colours[ImGuiCol_SliderGrab] = withAlpha(c.main, 0.24f);
    colours[ImGuiCol_SliderGrabActive] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_Button] = withAlpha(c.main, 0.44f);
    colours[ImGuiCol_ButtonHovered] = withAlpha(c.main, 0.86f);
    colours[ImGuiCol_ButtonActive] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_Header] = withAlpha(c.main, 0.76f);
    colours[ImGuiCol_HeaderHovered] = withAlpha(c.main, 0.86f);
    colours[ImGuiCol_HeaderActive] = withAlpha(c.main, 1.00f);
    // Column lines are separators in this ImGui; combo lists and close boxes have no own slots.
    colours[ImGuiCol_Separator] = withAlpha(c.text, 0.32f);
    colours[ImGuiCol_SeparatorHovered] = withAlpha(c.text, 0.78f);
    colours[ImGuiCol_SeparatorActive] = withAlpha(c.text, 1.00f);
    colours[ImGuiCol_ResizeGrip] = withAlpha(c.main, 0.20f);
    colours[ImGuiCol_ResizeGripHovered] = withAlpha(c.main, 0.78f);
    colours[ImGuiCol_ResizeGripActive] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_PlotLines] = withAlpha(c.text, 0.63f);
    colours[ImGuiCol_PlotLinesHovered] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_PlotHistogram] = withAlpha(c.text, 0.63f);
    colours[ImGuiCol_PlotHistogramHovered] = withAlpha(c.main, 1.00f);
    colours[ImGuiCol_TextSelectedBg] = withAlpha(c.main, 0.43f);
    colours[ImGuiCol_ModalWindowDimBg] = ImVec4(0.20f, 0.20f, 0.20f, 0.35f);
}

void CCIMGUI::drawHueStyleWindow()
{
    // Returning here also skips applyHueStyle, so a hidden editor leaves the style untouched.
    if (!_showStyleEditor)
        return;
    ImGui::Begin("Hue Style", &_showStyleEditor);
    float hue = static_cast<float>(_hue.masterHue);
    ImGui::SliderFloat("master hue", &hue, 0.0f, 255.0f, "%.0f");
    // The cast drops any fraction, so the theme moves in whole hue steps: 140.7 is stored as 140.
    _hue.masterHue = static_cast<int>(hue);
    const float h = static_cast<float>(_hue.masterHue) / 255.0f;
    struct Entry
    {
        const char* label;
        float* saturation;
        float* value;
    };
    // The entries point into _hue, so writing through them changes the stored parameters directly.
    const Entry entries[] = {{"main", &_hue.mainSat, &_hue.mainVal},
                             {"area", &_hue.areaSat, &_hue.areaVal},
                             {"back", &_hue.backSat, &_hue.backVal}};
    for (const Entry& entry : entries)
    {
        float rgb[3] = {0.0f, 0.0f, 0.0f};
        // The colour is rebuilt from the master hue on each pass and only saturation and value are
        // read back. A hue picked in the colour field is therefore dropped, and all three colours
        // stay on the master hue.
        ImGui::ColorConvertHSVtoRGB(h, *entry.saturation, *entry.value, rgb[0], rgb[1], rgb[2]);
        ImGui::ColorEdit3(entry.label, rgb, ImGuiColorEditFlags_DisplayHSV);
        saturationValueOf(rgb[0], rgb[1], rgb[2], entry.saturation, entry.value);
    }
    ImGui::End();
    // Applied on each pass while the editor is shown, changed or not, so edits show at once in
    // whatever is drawn next.
    applyHueStyle(_hue, true, ImGui::GetStyle());
}
