/*
 * Draws two buttons that flip flags and, for each flag that is set, a small text window or ImGui's
 * demo window; closing a window clears its flag.
 */
#include "debug/imgui/TestImguiView.h"

#include <imgui.h>

void TestImguiView::draw()
{
    // No window is begun: the buttons land in ImGui's implicit "Debug" window.
    if (ImGui::Button("Test Window"))
        _showTestWindow = !_showTestWindow;
    if (ImGui::Button("Another Window"))
        _showAnotherWindow = !_showAnotherWindow;

    if (_showAnotherWindow)
    {
        ImGui::SetNextWindowSize(ImVec2(200.0f, 100.0f), ImGuiCond_FirstUseEver);
        // The result is not tested because End has to follow either way.
        ImGui::Begin("Another Window", &_showAnotherWindow);
        ImGui::Text("Hello");
        ImGui::End();
    }
    if (_showTestWindow)
    {
        ImGui::SetNextWindowPos(ImVec2(650.0f, 20.0f), ImGuiCond_FirstUseEver);
        ImGui::ShowDemoWindow(&_showTestWindow);
    }
}
