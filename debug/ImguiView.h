#pragma once

// A developer window drawn by the ImGui manager each frame.
class ImguiView
{
public:
    ImguiView() = default;
    virtual ~ImguiView() = default;
    ImguiView(const ImguiView&) = delete;
    ImguiView& operator=(const ImguiView&) = delete;

    /// Draws the view's windows (main thread, inside the ImGui frame).
    virtual void draw() {}
};
