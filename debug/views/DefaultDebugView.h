#pragma once

#include "debug/views/DebugView.h"
#include "input/ControllerKeyEventListener.h"

#include <memory>

class B2DebugDrawLayer;
class TestImguiView;

// The debug view of a level scene: the main debug menu bar, ImGui's demo windows and the keys
// that switch the physics debug drawing.
class DefaultDebugView final : public DebugView, public ControllerKeyEventListener
{
public:
    /// Below the ImGui input, above every level listener.
    static constexpr int kKeyPriority = 2147483645;

    DefaultDebugView();
    ~DefaultDebugView() override;

    void draw() override;
    void onAttach() override;
    void onDetach() override;
    /// Digits 1, 2, 3, 4 and 6 toggle the physics drawing switches; never consumes.
    bool onKeyEvent(ControllerKeyEvent* event) override;

    /// The physics drawing of the attached level's debug layer (null without "-dl").
    void setDebugDrawLayer(B2DebugDrawLayer* layer) { _drawLayer = layer; }
    bool isAttached() const { return _attached; }
    bool isShowTestView() const { return _showTestView; }
    bool isShowPhysicsWorld() const { return _showPhysicsWorld; }
    bool isFreeCamera() const { return _freeCamera; }
    /// 0 mouse, 1 keyboard.
    int getCameraType() const { return _cameraType; }
    /// Sets the free-camera type and remembers it in the settings.
    void setCameraType(int type);

private:
    void drawMenuBar();

    bool _attached = false;
    bool _showDebugLayer = false;
    bool _showTestView = false;
    bool _showPhysicsWorld = false;
    bool _freeCamera = false;
    float _lowPassValue = 0.0f;
    int _cameraType = 1;
    B2DebugDrawLayer* _drawLayer = nullptr;
    std::unique_ptr<TestImguiView> _testView;
};
