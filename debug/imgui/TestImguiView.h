#pragma once

#include "debug/imgui/ImguiView.h"

// ImGui's own demo windows, opened from the debug menu to try widgets out.
class TestImguiView final : public ImguiView
{
public:
    TestImguiView() = default;

    void draw() override;

private:
    bool _showTestWindow = true;
    bool _showAnotherWindow = false;
};
