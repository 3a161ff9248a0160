#pragma once

#include "debug/views/DebugView.h"
#include "input/ControllerKeyEventListener.h"

#include <map>
#include <memory>
#include <set>

class B2DebugDrawLayer;
class BaseLevelLogic;
class BaseLevelWorld;
class DebugLayer;
class LogicHandler;
class ObjectsTreeView;
class TestImguiView;

// The debug view of a level scene: the main debug menu bar, the objects inspector, the physics
// world window, the free camera, ImGui's demo windows and the keys that switch the physics
// debug drawing.
class DefaultDebugView final : public DebugView, public ControllerKeyEventListener
{
public:
    /// Below the ImGui input, above every level listener.
    static constexpr int kKeyPriority = 2147483645;
    static constexpr int kMouseCamera = 0;
    static constexpr int kKeyboardCamera = 1;

    DefaultDebugView();
    ~DefaultDebugView() override;

    void draw() override;
    /// Attaches to the running level scene (when it is one).
    void onAttach() override;
    void onDetach() override;
    /// Digits 1, 2, 3, 4 and the key of code 61 toggle the physics drawing switches while a debug
    /// layer is attached; never consumes.
    bool onKeyEvent(ControllerKeyEvent* event) override;

    /// Attaches to a level world (its debug layer and logic); null attaches to nothing.
    void attachTo(BaseLevelWorld* world);

    /// The physics drawing the keys switch (the attached debug layer's; tests set their own).
    void setDebugDrawLayer(B2DebugDrawLayer* layer) { _drawLayer = layer; }
    bool isAttached() const { return _attached; }
    bool isShowDebugLayer() const { return _showDebugLayer; }
    /// The "Debug Layer" item: shows or hides the level's debug layer with the inspector.
    void setShowDebugLayer(bool show);
    bool isShowTestView() const { return _showTestView; }
    bool isShowPhysicsWorld() const { return _showPhysicsWorld; }
    void setShowPhysicsWorld(bool show) { _showPhysicsWorld = show; }
    bool isFreeCamera() const { return _freeCamera; }
    /// The "Free Camera" item; the level's camera changes at the next draw.
    void setFreeCamera(bool on) { _freeCamera = on; }
    /// 0 mouse, 1 keyboard.
    int getCameraType() const { return _cameraType; }
    /// Sets the free-camera type and remembers it in the settings.
    void setCameraType(int type);
    /// Puts the free camera's handler in or takes it out, as the switch and type say.
    void updateFreeCamera();
    /// The "LowPassFilter" slider wrote a value: it goes to the level's physics driver.
    void setLowPassFilter(float value);

    ObjectsTreeView* getObjectsView() const { return _objectsView.get(); }
    DebugLayer* getDebugLayer() const { return _debugLayer; }
    BaseLevelWorld* getLevelWorld() const { return _world; }
    /// The handler the free camera replaced (null while it is off).
    LogicHandler* getSavedCameraHandler() const { return _savedHandler; }
    LogicHandler* getFreeCameraHandler(int type) const;

private:
    void drawMenuBar();
    void drawPhysicsWorld();
    void createCameraHandlers();
    bool isOwnHandler(LogicHandler* handler) const { return _ownHandlers.count(handler) != 0; }
    void restoreSavedHandler();
    void deleteOwnHandlers();
    /// F3: the level's content layer draws with or without its shader effects.
    void toggleLevelEffects();

    bool _attached = false;
    bool _showDebugLayer = false;
    bool _showTestView = false;
    bool _showPhysicsWorld = false;
    bool _freeCamera = false;
    float _lowPassValue = 0.0f;
    BaseLevelWorld* _world = nullptr;
    BaseLevelLogic* _logic = nullptr;
    DebugLayer* _debugLayer = nullptr;
    B2DebugDrawLayer* _drawLayer = nullptr;
    std::unique_ptr<ObjectsTreeView> _objectsView;
    std::unique_ptr<TestImguiView> _testView;
    int _cameraType = kKeyboardCamera;
    std::map<int, LogicHandler*> _handlersByType;
    std::map<LogicHandler*, int> _typeByHandler;
    std::set<LogicHandler*> _ownHandlers;
    LogicHandler* _savedHandler = nullptr;
};
