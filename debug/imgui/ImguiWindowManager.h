#pragma once

#include "input/ControllerKeyEventListener.h"

struct ImDrawData;
struct ImGuiIO;

// The developer UI's platform side: feeds ImGui from the game's input events and the GL view,
// and draws ImGui's output with its own shader pair. One per ImGui layer.
class ImguiWindowManager final : public ControllerKeyEventListener
{
public:
    /// One below the application-wide listener, above the debug view's keys and every level listener.
    static constexpr int kPriority = 2147483646;

    ImguiWindowManager() = default;
    ~ImguiWindowManager() override;

    bool onKeyEvent(ControllerKeyEvent* event) override;
    int getPriority() const override { return kPriority; }

    /// Writes the key map and the ImGui hooks and registers for input.
    void init();
    /// Display size, mouse state and ImGui::NewFrame; creates the GL objects on first use.
    void newFrame();

    /// Copies the gathered buttons and wheel into the IO (the wheel starts again from 0).
    void applyMouseState(ImGuiIO& io);
    /// Reads which windows hold focus and hover after ImGui::NewFrame.
    void updateCaptureFlags();

    /// Draws a finished frame's lists with the shared program (needs a current GL context).
    static void renderDrawLists(ImDrawData* drawData);
    /// Orthographic projection of ImGui's display (column-major, top-left origin, y down).
    static void projectionFor(float width, float height, float out[16]);
    /// GL scissor box (x, y, w, h) of an ImGui clip rectangle (x1, y1, x2, y2) in framebuffer pixels.
    static void scissorFor(float x1, float y1, float x2, float y2, int framebufferHeight, int out[4]);
    static void writeKeyMap(ImGuiIO& io);

    bool isLeftDown() const { return _leftDown; }
    bool isRightDown() const { return _rightDown; }
    bool wantsKeyboard() const { return _wantsKeyboard; }
    bool wantsMouse() const { return _wantsMouse; }
    float getWheel() const { return _wheel; }

private:
    static bool createDeviceObjects();
    static void createFontsTexture();

    bool _leftDown = false;
    bool _rightDown = false;
    bool _wantsKeyboard = false;
    bool _wantsMouse = false;
    bool _registered = false;
    float _wheel = 0.0f;
};
