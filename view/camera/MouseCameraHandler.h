#pragma once

#include "input/ControllerKeyEventListener.h"
#include "view/camera/BaseCameraHandler.h"

#include "engine/math/Vec2.h"

/// The free debug camera on the mouse: dragging with the right button moves it, the wheel zooms.
/// It watches the mouse without taking its events from anyone.
class MouseCameraHandler final : public BaseCameraHandler, public ControllerKeyEventListener
{
public:
	MouseCameraHandler(WorldCamera* worldCamera, engine::Node* cameraNode);
	~MouseCameraHandler() override;

	/// Attaches and listens to the mouse manager.
	bool start() override;
	bool stop() override;

	/// Never consumes the event.
	bool onKeyEvent(ControllerKeyEvent* event) override;

	bool isDragging() const { return _dragging; }

private:
	bool _dragging = false;
	engine::Vec2 _lastMousePosition;
	float _zoomStep = -0.05f;
};
