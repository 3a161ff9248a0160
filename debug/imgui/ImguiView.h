#pragma once

// A developer window drawn by the ImGui manager every ImGui frame while it is visible.
class ImguiView
{
public:
    ImguiView() = default;
    virtual ~ImguiView() = default;
    ImguiView(const ImguiView&) = delete;
    ImguiView& operator=(const ImguiView&) = delete;

    /// Submits the view's ImGui calls (main thread, inside the ImGui frame).
    virtual void draw() = 0;
    virtual bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }

protected:
    bool _visible = true;
};
